/*
 * Fixes the defaults, the progression arithmetic and the saved form of the balance records, with
 * values small enough to work out by hand. Each test builds its own records and shares no state
 * with the others.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/balance/ItemConfig.h"
#include "game/core/balance/PointProgressions.h"
#include "game/core/balance/PointUpgradeConfig.h"
#include "game/core/balance/Progression.h"

namespace {

using namespace Game::Scripts;

TEST(BalanceRecordsTest, EmptyBalanceKeepsItsDefaults) {
    GameBalance balance;
    // No field is present in the text, so what is read back below are the defaults of the records.
    Engine::FromJsonText("{}", balance);
    EXPECT_FLOAT_EQ(balance.DropResourcesPercent, 20);
    EXPECT_EQ(balance.MinDropResourcesAmount, 20);
    EXPECT_FLOAT_EQ(balance.CoinConfig.Speed, 2.5f);
    EXPECT_FLOAT_EQ(balance.CoinConfig.DropRange, 1);
    EXPECT_FLOAT_EQ(balance.CoinConfig.JumpForce, 1);
    EXPECT_FLOAT_EQ(balance.CoinConfig.JumpTime, 1);
    EXPECT_FLOAT_EQ(balance.CoinConfig.Timer, 3);
    EXPECT_FLOAT_EQ(balance.CollectConfig.CollectDelay, 0.2f);
    EXPECT_FLOAT_EQ(balance.CollectConfig.MovingDuration, 0.2f);
    EXPECT_FLOAT_EQ(balance.AICustomerConfig.Speed, 1);
    EXPECT_EQ(balance.DayCycleData.NightColor, (Color32{51, 71, 118, 255}));
}

TEST(BalanceRecordsTest, MathProgressionCapsTheIncrements) {
    // Level 1 is the base of 10 and each level adds 2, for at most 3 increments: level 4 gives 10
    // + 3*2 = 16, and level 9 gives the same. There is no lower limit, so level 0 goes one step
    // below the base, to 8.
    const MathProgression progression{GameParamType::Health, 10, 2, 3};
    EXPECT_FLOAT_EQ(progression.GetValue(1), 10);
    EXPECT_FLOAT_EQ(progression.GetValue(4), 16);
    EXPECT_FLOAT_EQ(progression.GetValue(9), 16);
    EXPECT_FLOAT_EQ(progression.GetValue(0), 8);
}

TEST(BalanceRecordsTest, ProgressionGrowsGeometricallyUpToItsCap) {
    // Level 4 is 5 * 2^3 = 40. With a level cap of 2, level 7 counts as level 2: 5 * 2 = 10.
    Progression progression{GameParamType::Soft, 5, 2, 0, 0, false, 0};
    EXPECT_DOUBLE_EQ(progression.GetValue(4, false), 40);
    progression.LevelCap = 2;
    EXPECT_DOUBLE_EQ(progression.GetValue(7, false), 10);
    // A factor of 1 leaves only the added 2.5 per level; passing true returns the unrounded value.
    const Progression linear{GameParamType::Soft, 5, 1, 2.5f, 0, true, 0};
    EXPECT_DOUBLE_EQ(linear.GetValue(2, false), 8);  // 7.5 rounds to even
    EXPECT_DOUBLE_EQ(linear.GetValue(2, true), 7.5);
    const Progression digits{GameParamType::Soft, 1.2345f, 1, 0, 0, true, 2};
    EXPECT_NEAR(digits.GetValue(1, false), 1.23, 1e-9);
    const Progression big{GameParamType::Soft, 12345, 1, 0, 0, false, 0};
    EXPECT_DOUBLE_EQ(big.GetRoundedValue(1), 12000);
}

TEST(BalanceRecordsTest, PointConfigParameterFallsBackToOne) {
    BasePointConfig config;
    config.ParamConfigs.push_back({GameParamType::MaxHealth, 120, false});
    EXPECT_FLOAT_EQ(config.GetParam(GameParamType::MaxHealth).BaseValue, 120);
    // A missing parameter comes back as a usable record of the requested type, not as an error.
    const auto missing = config.GetParam(GameParamType::Damage);
    EXPECT_EQ(missing.ParamType, GameParamType::Damage);
    EXPECT_FLOAT_EQ(missing.BaseValue, 1);
    EXPECT_FALSE(missing.Upgradable);
}

TEST(BalanceRecordsTest, CostsSaveOnlyTheirResourceAndAmount) {
    // The third value, 12, is left out of the saved text.
    const CostData cost{GameParamType::Wood, 30, 12};
    EXPECT_EQ(Engine::ToJsonText(cost), R"({"Resource":101,"Amount":30})");
    EXPECT_EQ(Engine::ToJsonText(PointUpgradeConfig{}), R"({"Type":0,"PointUpgradeInfo":[]})");
}

}  // namespace
