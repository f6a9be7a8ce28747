/*
 * Checks GameData, the saved record of a region: its parameters, the experience progress with its
 * level-ups, and the tile and unit data. The tests cover its life from creation with the balance's
 * values, through experience grants and the clearing at a level change, to merging a loaded record
 * into the live one. Parameters and progresses are shared objects that others may subscribe to, so
 * several checks concern their identity and their events as well as their values. The fixture
 * supplies a small balance, which has to be chosen before a record is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/session/GameData.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace {

using Game::Scripts::GameData;
using Game::Scripts::GameParamType;
using Game::Scripts::Progress;
using Game::Scripts::TileData;

class GameDataTest : public GameCoreTestSupport::GameCoreTest {};

TEST_F(GameDataTest, AFreshRecordStartsAtLevelOneWithTheBalancesValues) {
    GameData data(1);
    EXPECT_EQ(data.Region(), 1);
    // The start money of 50 is not part of a bare record; it is there once a GameModel has been
    // added, as the GameModel tests check.
    EXPECT_EQ(data.GetParam(GameParamType::Soft)->Value(), 0);
    EXPECT_EQ(data.GetParam(GameParamType::Hard)->Value(), 5);
    EXPECT_EQ(data.GetParam(GameParamType::PlayerLevel)->Level(), 1);
    const auto exp = data.GetProgress(GameParamType::PlayerLevel);
    ASSERT_TRUE(exp);
    EXPECT_EQ(exp->CurrentValue(), 0);
    EXPECT_EQ(exp->TargetValue(), 10);
    const std::vector<GameParamType> expected{GameParamType::Soft,
                                              GameParamType::Hard,
                                              GameParamType::SpeedPrice,
                                              GameParamType::HealthPrice,
                                              GameParamType::AgilityPrice,
                                              GameParamType::LeadershipPrice,
                                              GameParamType::WaiterPurchased,
                                              GameParamType::UnitPrice,
                                              GameParamType::WeaponUpgradeLevel,
                                              GameParamType::AxeUpgradeLevel,
                                              GameParamType::PickUpgradeLevel,
                                              GameParamType::PlayerLevel};
    // Comparing whole vectors fixes the order as well as the set, and shows that no resource is
    // present at the start.
    EXPECT_EQ(data.GetCurrentParams(), expected);
    // The order of these two checks matters: the plain lookup returns null for a missing
    // parameter, while passing true creates it at 0, after which the first check would fail.
    EXPECT_EQ(data.GetParam(GameParamType::Wood), nullptr);
    EXPECT_EQ(data.GetParam(GameParamType::Wood, true)->Value(), 0);
}

// Grants are applied in order to one record; Level, Current and Target describe it after the last
// of them.
struct ExperienceCase {
    const char* Name;
    std::vector<float> Grants;
    int Level;
    float Current;
    float Target;
};

class GameDataExperienceTest : public GameDataTest, public testing::WithParamInterface<ExperienceCase> {};

// The experience per level is 10, 15, 20, 25, ...
TEST_P(GameDataExperienceTest, CarriesWhatALevelDoesNotNeedIntoTheNext) {
    GameData data(1);
    for (const float grant : GetParam().Grants) {
        data.IncreaseExperience(grant);
    }
    const auto exp = data.GetProgress(GameParamType::PlayerLevel);
    EXPECT_EQ(data.GetParam(GameParamType::PlayerLevel)->Level(), GetParam().Level);
    EXPECT_FLOAT_EQ(exp->CurrentValue(), GetParam().Current);
    EXPECT_FLOAT_EQ(exp->TargetValue(), GetParam().Target);
    // The progress has to be running again after a level-up, or the next grant would be ignored as
    // it is for a paused one.
    EXPECT_EQ(exp->GetState(), Progress::State::Active);
}

// A single grant of 48 pays 10, 15 and 20 for three levels and leaves 3 of 25 at level 4. Grants
// of 8 and 15 make 23, which is level 2 with 13 left. With 8 and 17 the sum of 25 pays exactly 10
// + 15, so the bar stands at 0 of 20 on level 3 rather than full on level 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataExperienceTest,
    testing::Values(ExperienceCase{"BelowTheTarget", {4}, 1, 4, 10},
                    ExperienceCase{"ExactlyTheMissingAmount", {10}, 2, 0, 15},
                    ExperienceCase{"CarryIntoTheNextLevel", {8, 15}, 2, 13, 15},
                    ExperienceCase{"CarryOverSeveralLevels", {10 + 15 + 20 + 3}, 4, 3, 25},
                    ExperienceCase{"CarryFillsTheNextLevelExactly", {8, 17}, 3, 0, 20},
                    ExperienceCase{"ZeroAndNegativeGrantNothing", {0, -5}, 1, 0, 10}),
    [](const testing::TestParamInfo<ExperienceCase>& info) { return std::string(info.param.Name); });

TEST_F(GameDataTest, APausedExperienceProgressTakesNoGrantAndDoesNotHang) {
    GameData data(1);
    const auto exp = data.GetProgress(GameParamType::PlayerLevel);
    // Fractional values are set by hand here, because the case needs a current value and a target
    // that share the same whole part.
    exp->SetValue(10.2f, false);
    exp->SetTargetValue(10.5f);
    exp->Pause();
    // 10.2 + 1 passes the target 10.5 while the whole-number carry (1 + 10 - 10) stays 1: without a running
    // progress the grant would never shrink.
    data.IncreaseExperience(1);
    // Reaching this line already shows that the grant loop ended; the level and the value must
    // also be untouched.
    EXPECT_EQ(data.GetParam(GameParamType::PlayerLevel)->Level(), 1);
    EXPECT_FLOAT_EQ(exp->CurrentValue(), 10.2f);
}

TEST_F(GameDataTest, WithoutAnExperienceProgressionTheRecordReportsItAndGrantsNothing) {
    UseBalance("balance-without-exp");
    // The capture has to exist before the record, because the error is logged while the record is
    // being built.
    Engine::LogCapture log;
    GameData data(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can`t find Progression with Type ExpToLevelUp"));
    EXPECT_EQ(data.GetProgress(GameParamType::PlayerLevel), nullptr);
    // With no progress to add to, the grant has to return without touching the null pointer or the
    // level.
    data.IncreaseExperience(50);
    EXPECT_EQ(data.GetParam(GameParamType::PlayerLevel)->Level(), 1);
}

// Fills both kinds of data, clears once, then checks which side each value falls on. Resources,
// the unit price, purchased waiters, tiles and unit data belong to the level and are emptied.
// Money, the speed price, tool levels and experience belong to the player and stay.
TEST_F(GameDataTest, ALevelChangeEmptiesTheLevelButKeepsThePlayersProgress) {
    GameData data(1);
    data.GetParam(GameParamType::Soft)->SetValue(40);
    data.GetParam(GameParamType::Wood, true)->SetValue(12);
    data.GetParam(GameParamType::Stone, true)->SetValue(3);
    data.GetParam(GameParamType::UnitPrice)->SetValue(7);
    data.GetParam(GameParamType::WaiterPurchased)->SetValue(2);
    data.GetParam(GameParamType::AxeUpgradeLevel)->IncLevel();
    data.GetParam(GameParamType::SpeedPrice)->SetValue(150);
    // Passes the first target of 10, so the record stands at level 2 with 2 experience, which the
    // last checks expect to survive.
    data.IncreaseExperience(12);
    data.TilesSaveData()->Add(std::make_shared<TileData>(TileData{true, false, {}, 3}));
    data.UnitsSaveData()->EnemiesOnBase = 4;

    data.ClearParam();

    EXPECT_EQ(data.GetParam(GameParamType::Wood)->Value(), 0);
    EXPECT_EQ(data.GetParam(GameParamType::Stone)->Value(), 0);
    EXPECT_EQ(data.GetParam(GameParamType::UnitPrice)->Value(), 0);
    EXPECT_EQ(data.GetParam(GameParamType::WaiterPurchased)->Value(), 0);
    EXPECT_TRUE(data.TilesSaveData()->Datas.empty());
    // The cleared count is -1, not 0, so it differs from a stored count of no enemies.
    EXPECT_EQ(data.UnitsSaveData()->EnemiesOnBase, -1);
    EXPECT_EQ(data.GetParam(GameParamType::Soft)->Value(), 40);
    EXPECT_EQ(data.GetParam(GameParamType::SpeedPrice)->Value(), 150);
    EXPECT_EQ(data.GetParam(GameParamType::AxeUpgradeLevel)->Level(), 2);
    EXPECT_EQ(data.GetParam(GameParamType::PlayerLevel)->Level(), 2);
    EXPECT_FLOAT_EQ(data.GetProgress(GameParamType::PlayerLevel)->CurrentValue(), 2);
}

TEST_F(GameDataTest, TheMergeOfALoadedRecordKeepsTheLiveObjectsAndTheirSubscribers) {
    // The checks below show which parameter each _type number stands for: 1 is Soft, 47
    // PlayerLevel and 101 Wood. The progress uses 47 as well, with 18 of 20 experience.
    GameData loaded;
    Engine::FromJsonText(R"({"_region":2,
        "_params":[{"_sourceValue":30,"_value":30,"_boostK":1,"_type":1,"_level":1},
                   {"_sourceValue":1,"_value":1,"_boostK":1,"_type":47,"_level":3},
                   {"_sourceValue":9,"_value":9,"_boostK":1,"_type":101,"_level":1}],
        "_progresses":[{"_target":{"_sourceValue":20,"_value":20,"_boostK":1},
                        "_current":{"_sourceValue":18,"_value":18,"_boostK":1},
                        "_deltaK":{"_sourceValue":1,"_value":1,"_boostK":1},"_looped":false,"_state":1,"_type":47}],
        "_tilesSaveData":{"Datas":[{"Opened":true,"IsLast":false,"Cost":[{"Resource":101,"Amount":6}],"Id":5}]},
        "_unitsSaveData":{"Allies":{"All":2,"Army":0},"EnemiesOnBase":3}})",
                         loaded);

    GameData live(loaded.Region());
    // These objects are fetched before the merge, so the later comparisons can tell an update in
    // place from a replacement.
    const auto soft = live.GetParam(GameParamType::Soft);
    const auto level = live.GetParam(GameParamType::PlayerLevel);
    const auto exp = live.GetProgress(GameParamType::PlayerLevel);
    int softUpdates = 0;
    int levelChanges = 0;
    // Subscribers attached before the merge must still be heard after it; a replaced object would
    // leave them listening to one that nobody changes.
    soft->UpdatedEvent.Add([&] { ++softUpdates; });
    level->LevelChanged.Add([&] { ++levelChanges; });

    live.CopyFrom(loaded);

    EXPECT_EQ(live.GetParam(GameParamType::Soft), soft);
    EXPECT_EQ(soft->Value(), 30);
    // One merge must give one notification, even though the loaded parameter carries several
    // fields.
    EXPECT_EQ(softUpdates, 1);
    EXPECT_EQ(level->Level(), 3);
    EXPECT_EQ(levelChanges, 1);
    // The live record had no Wood, so the merge has to add parameters as well as update them.
    EXPECT_EQ(live.GetParam(GameParamType::Wood)->Value(), 9);
    EXPECT_EQ(live.GetProgress(GameParamType::PlayerLevel), exp);
    EXPECT_EQ(exp->CurrentValue(), 18);
    // Unlike parameters, the tile data is taken over as the same object, so the live record and
    // the loaded one share it after the merge.
    EXPECT_EQ(live.TilesSaveData(), loaded.TilesSaveData());
    EXPECT_EQ(live.UnitsSaveData()->Allies.All, 2);

    // The level-up still works on the live progress: 18 + 5 passes the loaded target of 20.
    live.IncreaseExperience(5);
    // The sum is 23; the target takes 20 and the remaining 3 start level 4. The second level event
    // shows that the old subscriber is still attached.
    EXPECT_EQ(level->Level(), 4);
    EXPECT_EQ(levelChanges, 2);
    EXPECT_FLOAT_EQ(exp->CurrentValue(), 3);
}

TEST_F(GameDataTest, TheTileListKeepsTheFirstRecordOfAnId) {
    GameData data(1);
    const auto first = std::make_shared<TileData>(TileData{false, false, {}, 2});
    data.TilesSaveData()->Add(first);
    // The flags differ from the first record's, so a replacement would be a real change of data
    // and not just a second copy.
    data.TilesSaveData()->Add(std::make_shared<TileData>(TileData{true, true, {}, 2}));
    ASSERT_EQ(data.TilesSaveData()->Datas.size(), 1u);
    EXPECT_EQ(data.TilesSaveData()->Get(2), first);
    // An unknown id gives null, so callers have to check the result before using it.
    EXPECT_EQ(data.TilesSaveData()->Get(3), nullptr);
}

}  // namespace
