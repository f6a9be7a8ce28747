// Station damage and repair in the running first region, played headless: the campfire shows how damaged
// it is, breaks and goes dark at 0, and the player's wood on its pad repairs it, each credit healing what
// it brought, also when it is hit again while wood is in the air. A campfire marked for the tutorial brings
// a raider at its build, which goes for the stations.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/combat/TargetContainer.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/points/CampfirePointView.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"
#include "game/world/PointDestroyComponent.h"
#include "game/world/PointRepairComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::BasePointModel;
using Game::Scripts::BasePointState;
using Game::Scripts::DamageData;
using Game::Scripts::GameParamType;
using Game::Scripts::PointDestroyComponent;
using Game::Scripts::PointRepairComponent;
using Game::Scripts::PointType;
using Game::Scripts::TargetContainer;
using Game::Scripts::TargetType;
using GameSessionSupport::GameSession;

constexpr int CAMPFIRE_TILE = 3;
// Upper limits in played seconds. The waits end as soon as their condition holds, so a larger
// limit only makes a failing test slower.
constexpr float PAY_LIMIT = 60.0f;
constexpr float WALK_LIMIT = 20.0f;

// There is no common SetUp, because the tests start different games: two begin with BuiltCampfire
// on the usual map, the raider test on a map of its own.
class StationRepairTest : public testing::Test, public GameSession {
protected:
    // Compares addresses, so another station among the building targets does not count as this
    // one.
    static bool Registered(const BasePointModel& station) {
        for (const auto& target : TargetContainer::GetTargetsByType(TargetType::Buildings)) {
            if (target.get() == &station) {
                return true;
            }
        }
        return false;
    }

    // Gives -1 when the station has no such component or shows no state yet. Real states count
    // from 0, the broken look, so the two cannot be mixed up.
    static int ShownState(const BasePointModel& station) {
        const auto* destroy = station.GetComponent<PointDestroyComponent>();
        return destroy && destroy->ShownState() ? *destroy->ShownState() : -1;
    }

    // A view of another type, a missing effect and a stopped effect all count as no fire.
    static bool FireBurns(const BasePointModel& station) {
        const auto* view = dynamic_cast<const Game::Scripts::CampfirePointView*>(station.View());
        return view && view->FireEffect() && view->FireEffect()->IsPlaying();
    }

    // Grants 40 wood, of which the tile takes 10 and the campfire 15, so 15 are left over. The
    // checks are EXPECTs because a function that returns a value cannot use gtest's ASSERT macros.
    BasePointModel& BuiltCampfire() {
        StartGame();
        EXPECT_TRUE(Loaded());
        TheGame()->AddResource(GameParamType::Wood, 40.0f);
        EXPECT_TRUE(OpenTileOnPad(CAMPFIRE_TILE, PAY_LIMIT));
        RunSeconds(0.5f);
        BasePointModel& campfire = Station(PointType::Campfire);
        EXPECT_TRUE(BuyStation(campfire, PAY_LIMIT));
        return campfire;
    }

    glm::vec3 RepairPad(BasePointModel& station) {
        return station.View()->Interactive()->GetTransform()->Position();
    }
};

TEST_F(StationRepairTest, AHitCampfireShowsItsDamageBreaksAndIsRepairedWithWood) {
    BasePointModel& campfire = BuiltCampfire();
    ASSERT_TRUE(campfire.Builded());
    const int full = campfire.Health()->FullHealth();
    const int states = static_cast<int>(campfire.View()->VisualStates().size());
    ASSERT_EQ(states, 3);
    // With three states the indexes run from 0 to 2, and the undamaged look is the last one.
    EXPECT_EQ(ShownState(campfire), states - 1);
    EXPECT_TRUE(FireBurns(campfire));
    const auto* repair = campfire.GetComponent<PointRepairComponent>();
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(repair->RepairCost().Amount, 0) << "nothing to repair at full health";

    campfire.TakeDamage(DamageData(full / 2, false));
    // The halving is integer division, so the health left is written as full minus the damage: of
    // 101 points the hit takes 50 and leaves 51.
    EXPECT_EQ(ShownState(campfire), PointDestroyComponent::StateIndexOf(full - full / 2, full, states));
    EXPECT_EQ(repair->RepairCost().Amount, full / 2);
    // More damage than there is health left, which must stop at 0. With a full health of 100, 50
    // are left and 100 are dealt, yet the repair has to cost 100 and not 150.
    campfire.TakeDamage(DamageData(full, false));
    EXPECT_EQ(campfire.State(), BasePointState::Broken);
    EXPECT_EQ(ShownState(campfire), 0);
    EXPECT_FALSE(FireBurns(campfire)) << "no fire at 0 health";
    EXPECT_FALSE(Registered(campfire));
    EXPECT_EQ(repair->RepairCost().Amount, full);

    // The player brings wood to the pad: every credit heals what it brought.
    TheGame()->AddResource(GameParamType::Wood, static_cast<float>(full) + 20.0f);
    // Read after the grant, which is 20 more than the repair needs, so the wood cannot run out and
    // the difference at the end is exactly what the repair took.
    const float woodBefore = Stock(GameParamType::Wood);
    int previousHealth = 0;
    bool everyCreditHealedItsWood = true;
    // Compares on each frame in which the health changed: the health gained and the cost still
    // open must always add up to full health. The hook holds references to locals of this test, so
    // it is taken off again before they go out of scope.
    OnFrame = [&] {
        const int health = campfire.Health()->CurrentHealth();
        if (health != previousHealth) {
            everyCreditHealedItsWood &= health == full - repair->RepairCost().Amount;
            previousHealth = health;
        }
    };
    ASSERT_TRUE(WalkTo(RepairPad(campfire), 0.3f, WALK_LIMIT));
    RunUntil([&] { return campfire.HealthIsFull(); }, PAY_LIMIT);
    // Two more seconds let wood still in the air arrive, so any surplus would show in the stock
    // compared below.
    RunSeconds(2.0f);
    OnFrame = nullptr;
    EXPECT_TRUE(campfire.HealthIsFull());
    EXPECT_TRUE(everyCreditHealedItsWood);
    EXPECT_FLOAT_EQ(woodBefore - Stock(GameParamType::Wood), static_cast<float>(full)) << "one wood a point";
    EXPECT_EQ(campfire.State(), BasePointState::None);
    EXPECT_TRUE(Registered(campfire));
    EXPECT_TRUE(campfire.View()->HitCollider()->Enabled());
    EXPECT_TRUE(FireBurns(campfire));
    EXPECT_EQ(ShownState(campfire), states - 1);
    EXPECT_EQ(campfire.Level(), 1) << "a repair is no purchase";
    EXPECT_FALSE(campfire.IsRepairing());
}

TEST_F(StationRepairTest, AHitDuringTheRepairAsksOnlyForTheHealthStillMissing) {
    BasePointModel& campfire = BuiltCampfire();
    const int full = campfire.Health()->FullHealth();
    // Leaves one point of health, so the campfire is damaged but not broken and the repair is long
    // enough to be interrupted.
    campfire.TakeDamage(DamageData(full - 1, false));
    TheGame()->AddResource(GameParamType::Wood, 200.0f);
    const float woodBefore = Stock(GameParamType::Wood);
    const auto* repair = campfire.GetComponent<PointRepairComponent>();
    ASSERT_TRUE(WalkTo(RepairPad(campfire), 0.3f, WALK_LIMIT));
    // Hit again as soon as some wood is on its way.
    RunUntil([&] { return repair->RepairCost().FakeAmount < repair->RepairCost().Amount; }, PAY_LIMIT);
    ASSERT_LT(repair->RepairCost().FakeAmount, repair->RepairCost().Amount);
    const int before = campfire.Health()->CurrentHealth();
    campfire.TakeDamage(DamageData(5, false));
    // Adds up the health really lost, not the damage dealt. With a full health of 100 and 1 point
    // left, the hit of 5 takes only that one, so the sum is 99 + 1 = 100.
    const int damage = full - 1 + before - campfire.Health()->CurrentHealth();
    EXPECT_EQ(repair->RepairCost().Amount, full - campfire.Health()->CurrentHealth());
    RunUntil([&] { return campfire.HealthIsFull(); }, PAY_LIMIT);
    RunSeconds(2.0f);
    EXPECT_TRUE(campfire.HealthIsFull());
    EXPECT_EQ(repair->RepairCost().Amount, 0);
    EXPECT_EQ(repair->RepairCost().FakeAmount, 0);
    // Wood credited before the second hit healed points that are part of this sum, so the total
    // spent matches it wherever in the repair the hit fell.
    EXPECT_FLOAT_EQ(woodBefore - Stock(GameParamType::Wood), static_cast<float>(damage))
        << "the wood taken is the health lost: wood in the air is asked for once";
}

TEST_F(StationRepairTest, ACampfireMarkedForTheTutorialBringsOneRaiderAtItsBuildAndNoneWhenRestored) {
    using Game::Scripts::UnitGroups;
    StartGameOn("raid");
    ASSERT_TRUE(Loaded());
    BasePointModel& campfire = Station(PointType::Campfire);
    ASSERT_TRUE(campfire.View()->Tutorial()) << "the test map marks its campfire";
    // Counted before the build, so enemies already on the map do not spoil the check for exactly
    // one more.
    const size_t before = UnitGroups::Enemies()->GetAll().size();
    TheGame()->AddResource(GameParamType::Wood, 40.0f);
    // Stands on the pad until the campfire is built: the raider is looked at where it came in.
    ASSERT_TRUE(WalkTo(PurchasePadPosition(campfire), 0.3f, WALK_LIMIT));
    RunUntil([&] { return campfire.Builded(); }, PAY_LIMIT);
    ASSERT_TRUE(campfire.Builded());
    const auto& enemies = UnitGroups::Enemies()->GetAll();
    ASSERT_EQ(enemies.size(), before + 1) << "one raider comes with the build";
    // The size check above proves that one enemy was added, and the newest stands last in the
    // group.
    const auto raider = enemies.back();
    ASSERT_NE(raider->View(), nullptr);
    EXPECT_EQ(raider->View()->PriorityTarget(), TargetType::Buildings);
    const auto* view = dynamic_cast<const Game::Scripts::CampfirePointView*>(campfire.View());
    EXPECT_LT(glm::distance(raider->View()->GetTransform()->Position(), view->SpawnEnemyPoint()->Position()),
              1.5f)
        << "it comes in at the campfire's spawn point";
    const int full = campfire.Health()->FullHealth();
    // RunUntil returns the time it ran, so a result below its limit means the campfire was hit
    // before the time was up.
    EXPECT_LT(RunUntil([&] { return campfire.Health()->CurrentHealth() < full; }, 30.0f), 30.0f)
        << "the raider goes for the stations and hits the campfire";

    // Restored built after a restart, the campfire brings nobody more.
    const size_t standing = UnitGroups::Enemies()->GetAll().size();
    SaveAndRestart();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Station(PointType::Campfire).Builded());
    RunSeconds(1.0f);
    // Equal to the count taken before the save: a build event fired again by the restored campfire
    // would make it one higher.
    EXPECT_EQ(UnitGroups::Enemies()->GetAll().size(), standing);
}

}  // namespace
