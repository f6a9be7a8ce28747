/*
 * Checks what a unit model gets from its kind and its configuration, mostly without a group or a
 * view. Init sets the target type and side, enters the unit in the target registry and fills in
 * missing parameters; StartUnit then builds the health from them, which is why tests that need
 * health call both in that order. Upgrades change parameters and pass a new full health on to the
 * health component. The last test restores a saved player through a group.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/combat/TargetContainer.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using Testing::UnitsWorld;

// One kind of unit and what Init must make of it.
struct KindCase {
    std::string Name;
    UnitType Type;
    TargetType ExpectedTarget;
    SideType ExpectedSide;
    // The registry list the unit must appear in; None for no list.
    TargetType Listed;

    friend void PrintTo(const KindCase& row, std::ostream* out) { *out << row.Name; }
};

class UnitKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(UnitKindTest, KindDecidesTargetSideAndRegistryList) {
    // A world for each row, so that a unit registered by one row is not found by the next.
    UnitsWorld world;
    const KindCase& row = GetParam();
    auto unit = std::make_shared<UnitModel>();
    unit->Init(row.Type, 0);
    EXPECT_EQ(unit->GetTargetType(), row.ExpectedTarget);
    EXPECT_EQ(unit->GetSideType(), row.ExpectedSide);
    for (TargetType list : {TargetType::Enemy, TargetType::Ally}) {
        const auto listed = TargetContainer::GetTargetsByType(list);
        // Only the front is looked at, which is enough because this unit is the only one the test
        // registers.
        const bool found = !listed.empty() && listed.front().get() == unit.get();
        EXPECT_EQ(found, list == row.Listed) << Engine::EnumName(list);
    }
    // The player list is read without an empty check, so it must have an entry even when no player
    // is registered.
    const bool inPlayerSlot =
        TargetContainer::GetTargetsByType(TargetType::Player).front().get() == unit.get();
    EXPECT_EQ(inPlayerSlot, row.Listed == TargetType::Player);
}

// Side and list are independent: customers and waiters are on the side Enemy1 like the enemies,
// but their target type None keeps them out of each list checked.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitKindTest,
    ::testing::Values(
        KindCase{"Player", UnitType::Player, TargetType::Player, SideType::Player, TargetType::Player},
        KindCase{"AICustomer", UnitType::AICustomer, TargetType::None, SideType::Enemy1, TargetType::None},
        KindCase{"Waiter", UnitType::Waiter, TargetType::None, SideType::Enemy1, TargetType::None},
        KindCase{"Enemy", UnitType::Enemy, TargetType::Enemy, SideType::Enemy1, TargetType::Enemy},
        KindCase{"Neutral", UnitType::Neutral, TargetType::Enemy, SideType::Enemy1, TargetType::Enemy},
        KindCase{"Ally", UnitType::Ally, TargetType::Ally, SideType::Player, TargetType::Ally},
        KindCase{"EnemyDefender", UnitType::EnemyDefender, TargetType::Enemy, SideType::Enemy1,
                 TargetType::Enemy}),
    [](const auto& info) { return info.param.Name; });

class UnitModelTest : public ::testing::Test {
protected:
    UnitsWorld _world;
};

TEST_F(UnitModelTest, ParametersComeFromTheKindsConfigurationAndExistingOnesStay) {
    auto unit = std::make_shared<UnitModel>();
    // Created before Init with values that differ from the configuration. Init must add only what
    // is missing, or the 250 and level 4 of a restored unit would be lost.
    unit->CreateParam(GameParamType::Health, 250.0f)->SetLevel(4);
    unit->Init(UnitType::Player, 0);
    EXPECT_EQ(unit->GetParam(GameParamType::Health)->Value(), 250.0f);
    EXPECT_EQ(unit->GetParam(GameParamType::Health)->Level(), 4);
    EXPECT_EQ(unit->GetParam(GameParamType::Speed)->Value(), 5.0f);
    EXPECT_EQ(unit->Config().UnitType, UnitType::Player);
    EXPECT_EQ(unit->GetParam(GameParamType::Capacity), nullptr)
        << "not in the configuration, not asked to create";
}

TEST_F(UnitModelTest, KindWithoutConfigurationGetsNoParametersAndIsReported) {
    // Has to exist before Init, since the error is logged during that call.
    Engine::LogCapture log;
    auto unit = std::make_shared<UnitModel>();
    unit->Init(UnitType::Waiter, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can`t find UnitConfig type of Waiter"));
    EXPECT_TRUE(unit->Params().empty());
}

TEST_F(UnitModelTest, ConfigurationWithoutAttackRangeGivesRangeZero) {
    auto unit = std::make_shared<UnitModel>();
    unit->Init(UnitType::Neutral, 0);
    // This parameter is created even when the configuration lacks it, with the value 0, so readers
    // need no null check. Others, such as Capacity for the player, stay null.
    ASSERT_NE(unit->GetParam(GameParamType::AttackRange), nullptr);
    EXPECT_EQ(unit->GetParam(GameParamType::AttackRange)->Value(), 0.0f);
}

TEST_F(UnitModelTest, HealthUpgradeRaisesFullAndCurrentHealthAtOnce) {
    auto unit = std::make_shared<UnitModel>();
    // Init alone creates the parameters; the health component exists only after StartUnit.
    unit->Init(UnitType::Player, 0).StartUnit();
    ASSERT_NE(unit->Health(), nullptr);
    unit->TakeDamage(DamageData(30, false));
    EXPECT_EQ(unit->Health()->CurrentHealth(), 70);
    // Level 2 raises full health from 100 to 120 and also refills it: the current value goes from
    // 70 to 120, not to 90.
    unit->UpgradeParam(GameParamType::Health);
    EXPECT_EQ(unit->GetParam(GameParamType::Health)->Level(), 2);
    EXPECT_EQ(unit->Health()->FullHealth(), 120);
    EXPECT_EQ(unit->Health()->CurrentHealth(), 120);
}

TEST_F(UnitModelTest, UpgradeWithoutProgressionKeepsTheValue) {
    Engine::LogCapture log;
    auto unit = std::make_shared<UnitModel>();
    unit->Init(UnitType::Player, 0);
    // The level still rises to 2 although no progression is found; only the value stays at 1.
    unit->UpgradeParam(GameParamType::Agility);
    EXPECT_EQ(unit->GetParam(GameParamType::Agility)->Value(), 1.0f);
    EXPECT_EQ(unit->GetParam(GameParamType::Agility)->Level(), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can`t find progression of Type Agility"));
    // Asking for a value at a level gives 0 without a progression, not the current value of 1, so
    // the result must not be written back unchecked.
    EXPECT_EQ(unit->GetParamValue(GameParamType::Agility, 3), 0.0);
}

TEST_F(UnitModelTest, ParameterValueAtLevelFollowsTheProgressionWhenConfigured) {
    auto player = std::make_shared<UnitModel>();
    player->Init(UnitType::Player, 0);
    // The result is for the level asked, 3, and leaves aside the level the unit has now.
    EXPECT_DOUBLE_EQ(player->GetParamValue(GameParamType::Speed, 3), 6.0);
    auto enemy = std::make_shared<UnitModel>();
    enemy->Init(UnitType::Neutral, 0);
    EXPECT_EQ(enemy->GetParamValue(GameParamType::Speed, 3), 0.0)
        << "the creature's configuration has no Speed";
}

TEST_F(UnitModelTest, DamageWithoutHealthChangesNothingAndSucceeds) {
    auto unit = std::make_shared<UnitModel>();
    unit->Init(UnitType::AICustomer, 0).StartUnit();
    EXPECT_EQ(unit->Health(), nullptr);
    // True although there is no health to reduce, so a true result does not prove that any health
    // was lost.
    EXPECT_TRUE(unit->TakeDamage(DamageData(5, false)));
}

TEST_F(UnitModelTest, RestoredPlayerKeepsItsUpgradesAndStartsAtFullHealth) {
    auto saved = std::make_shared<UnitContainer>();
    // A saved group with one player: a single parameter of value 140 at level 3, an empty
    // configuration, and no current health.
    const auto json = Engine::Json::parse(R"({"All": [{
        "_params": [{"_sourceValue": 140, "_value": 140, "_boostK": 1, "_type": 30, "_level": 3}],
        "_type": 0, "_sideType": 1, "_targetType": 3,
        "UnitConfig": {"UnitType": 0, "ParamConfigs": []}, "HoldPosition": false}]})");
    Engine::FromJson(json, *saved);
    UnitContainer group;
    // Takes over the saved unit itself and not a copy, as the pointer comparison below shows, so
    // both groups refer to the same player.
    group.CopyFrom(*saved);
    // Finds the restored player and equips it with a view and health instead of adding a second
    // one.
    const auto player = group.SpawnPlayer();
    ASSERT_EQ(group.GetAll().size(), 1u) << "the restored player is reused, not doubled";
    EXPECT_EQ(player.get(), saved->GetAll().front().get());
    ASSERT_NE(player->View(), nullptr);
    EXPECT_EQ(player->GetParam(GameParamType::Health)->Level(), 3);
    EXPECT_EQ(player->Health()->FullHealth(), 140);
    // The save holds no current health, so the player starts at the full 140 that its upgraded
    // parameter gives.
    EXPECT_EQ(player->Health()->CurrentHealth(), 140);
    EXPECT_FALSE(player->Config().ParamConfigs.empty())
        << "the configuration is the balance's, not the saved one";
}

}  // namespace
}  // namespace Game::Scripts
