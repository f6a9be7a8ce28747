/*
 * Exercises unit groups from spawning to removal, together with what units share: the view and bar
 * pools and the registry of targets. Spawning gives a unit its view and health bar; death or
 * removal must return both and cut every link back to the unit or its group, since the next spawn
 * reuses the same view. The later tests follow target choice over successive updates, the damage a
 * player's death does to stations, and the facing and layer weights of a view.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "framework/pooling/Pool.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/presentation/overlays/HealthBarUI.h"
#include "game/presentation/views/CollisionListener.h"
#include "game/units/UnitContainer.h"
#include "game/units/health/HealthVisualComponent.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Pooling::Pool;
using Testing::UnitsWorld;

// Players and enemies live in separate groups, so a test can update one side and leave the other
// untouched. The world comes first among the members and is therefore destroyed last.
class UnitContainerTest : public ::testing::Test {
protected:
    static void Place(UnitModel& unit, glm::vec3 position) {
        unit.View()->GetTransform()->SetPosition(position);
    }

    UnitsWorld _world;
    UnitContainer _players;
    UnitContainer _enemies;
};

TEST_F(UnitContainerTest, SpawnedUnitsTakeTheViewOfTheirKind) {
    const auto player = _players.SpawnPlayer();
    const auto enemy = _enemies.SpawnEnemy();
    const auto creature = _enemies.SpawnNeutral(UnitType::Neutral);
    ASSERT_NE(player->View(), nullptr);
    ASSERT_NE(enemy->View(), nullptr);
    ASSERT_NE(creature->View(), nullptr);
    EXPECT_EQ(player->View()->Type, UnitType::Player);
    EXPECT_EQ(enemy->View()->Type, UnitType::Enemy);
    EXPECT_EQ(creature->Type(), UnitType::Neutral);
    // The link runs both ways: the unit knows its view, and the view leads back to the same unit.
    EXPECT_EQ(player->View()->Model().get(), player.get());
    EXPECT_NE(player->HealthVisual()->Bar(), nullptr);
    EXPECT_EQ(player->View()->GetCollisionListener()->Radius(), 6.0f) << "detection radius from DetectRange";
}

TEST_F(UnitContainerTest, DeadEnemyLeavesItsGroupAndItsViewIsParkedAtOnce) {
    const auto enemy = _enemies.SpawnEnemy();
    // Counted after the spawn, because spawning may itself take objects out of the pools. The
    // later counts are then exactly one higher.
    const int parked = Pool::GetPoolCount<UnitView>();
    const int parkedBars = Pool::GetPoolCount<HealthBarUI>();
    enemy->TakeDamage(DamageData(10, SideType::Player, false));
    // No update has run since the hit: the group, the pools and the registry are all settled
    // inside TakeDamage. The local pointer still keeps the model itself alive.
    EXPECT_TRUE(_enemies.GetAll().empty());
    EXPECT_EQ(Pool::GetPoolCount<UnitView>(), parked + 1);
    EXPECT_EQ(Pool::GetPoolCount<HealthBarUI>(), parkedBars + 1);
    EXPECT_TRUE(TargetContainer::GetTargetsByType(TargetType::Enemy).empty());
}

TEST_F(UnitContainerTest, EnemyHeldOnlyByItsGroupCanBeKilled) {
    // The shared pointer returned by the spawn ends with this statement, which leaves the group as
    // the owner. The raw pointer is valid only until the enemy dies.
    UnitModel* enemy = _enemies.SpawnEnemy().get();
    std::weak_ptr<UnitModel> watch = _enemies.GetAll().front();
    // The death makes the group drop its reference while the unit's own method is still running,
    // so the unit has to survive until the call returns. Afterwards only the weak pointer may be
    // asked.
    EXPECT_TRUE(enemy->TakeDamage(DamageData(10, false)));
    EXPECT_TRUE(watch.expired()) << "the group let go of its dead enemy";
    EXPECT_TRUE(_enemies.GetAll().empty());
}

TEST_F(UnitContainerTest, DeadCreatureStaysUntilItsSpawnerRemovesIt) {
    const auto creature = _enemies.SpawnNeutral(UnitType::Neutral);
    creature->Die();
    // Unlike an enemy, a dead creature remains in its group until RemoveUnit is called, so code
    // that walks a group must check Alive.
    EXPECT_EQ(_enemies.GetAll().size(), 1u);
    EXPECT_FALSE(creature->Alive());
    _enemies.RemoveUnit(creature.get());
    EXPECT_TRUE(_enemies.GetAll().empty());
}

TEST_F(UnitContainerTest, DestroyedWithoutDyingGivesItsHealthBarBack) {
    const auto enemy = _enemies.SpawnEnemy();
    enemy->TakeDamage(DamageData(3, false));
    HealthBarUI* bar = enemy->HealthVisual()->Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Owner()->ActiveInHierarchy()) << "below full health the bar shows";
    const int parkedBars = Pool::GetPoolCount<HealthBarUI>();
    // Removes the enemy without a death, so the bar has to be returned on this path too and not
    // only when a unit dies.
    _enemies.DestroyAll();
    EXPECT_EQ(Pool::GetPoolCount<HealthBarUI>(), parkedBars + 1);
    EXPECT_FALSE(bar->Owner()->ActiveInHierarchy());
}

TEST_F(UnitContainerTest, ReusedViewCallsOnlyItsNewUnit) {
    const auto first = _enemies.SpawnEnemy();
    UnitView* view = first->View();
    _enemies.RemoveUnit(first.get());
    const auto second = _enemies.SpawnEnemy();
    ASSERT_EQ(second->View(), view) << "the pool hands the parked view out again";
    // The first unit is still alive in this test, so its handlers must have been taken off when it
    // was removed, not when it is destroyed. A count of 2 would mean that one contact reaches both
    // units.
    EXPECT_EQ(view->GetCollisionListener()->OnEnter.Count(), 1u);
    EXPECT_EQ(view->GetCollisionListener()->OnExit.Count(), 1u);
    EXPECT_EQ(view->GetAnimationEventsSender()->Listener(), second.get());
}

TEST_F(UnitContainerTest, UnitThatOutlivesItsGroupNoLongerReachesIt) {
    std::shared_ptr<UnitModel> kept;
    {
        // The group ends before the unit does. A death handler left behind would call into a
        // destroyed group when the unit dies below, hence the check for 0 handlers.
        UnitContainer group;
        kept = group.SpawnEnemy();
        group.DestroyAll();
        EXPECT_EQ(kept->UnitDie.Count(), 0u);
    }
    kept->Die();
}

TEST_F(UnitContainerTest, SpawnedAllyIsBareWhenAnnounced) {
    UnitContainer allies;
    bool heard = false;
    // Called during SpawnAlly, before the unit has a view, parameters or a side. A listener must
    // not rely on any of these.
    allies.OnSpawnAlly.Add([&heard](UnitModel* unit) {
        heard = true;
        EXPECT_EQ(unit->View(), nullptr);
        EXPECT_TRUE(unit->Params().empty());
        EXPECT_EQ(unit->GetSideType(), SideType::None);
    });
    allies.SpawnAlly();
    EXPECT_TRUE(heard);
    EXPECT_EQ(allies.GetAll().size(), 1u);
}

TEST_F(UnitContainerTest, DestroyAllOnAnEmptyGroupDoesNothing) {
    _enemies.DestroyAll();
    EXPECT_TRUE(_enemies.GetAll().empty());
}

TEST_F(UnitContainerTest, IdlePlayerTakesTheNearestLiveEnemyAndMovingKeepsItsTarget) {
    const auto player = _players.SpawnPlayer();
    player->SetState(UnitState::Idle);
    const auto near = _enemies.SpawnEnemy();
    const auto far = _enemies.SpawnEnemy();
    Place(*player, {0, 0, 0});
    Place(*near, {3, 0, 0});
    Place(*far, {8, 0, 0});

    // The distance is measured before the target is chosen, so the first update only picks the
    // enemy and TargetIsNull still holds. The second update measures it.
    _players.Update(0.016f);
    EXPECT_EQ(player->Target().get(), near.get());
    EXPECT_TRUE(player->TargetIsNull()) << "the choice of this update is measured from the next one";
    _players.Update(0.016f);
    // The distance is kept squared: 3 units give 9. Compared directly with the range of 5 it would
    // look out of reach, yet the target counts as in range.
    EXPECT_FLOAT_EQ(player->TargetDistance(), 9.0f);
    EXPECT_TRUE(player->HasTarget()) << "3 is within the attack range 5";

    player->SetState(UnitState::Moving);
    // Now at 1, nearer than the current target at 3. The choice is made again only once the player
    // is idle, and then a single update is enough to switch.
    Place(*far, {1, 0, 0});
    _players.Update(0.016f);
    EXPECT_EQ(player->Target().get(), near.get()) << "a moving player keeps its target";

    player->SetState(UnitState::Idle);
    _players.Update(0.016f);
    EXPECT_EQ(player->Target().get(), far.get());
}

TEST_F(UnitContainerTest, WhenTheOnlyEnemyDiesTheNextUpdateHasNoTarget) {
    const auto player = _players.SpawnPlayer();
    player->SetState(UnitState::Idle);
    const auto enemy = _enemies.SpawnEnemy();
    Place(*player, {0, 0, 0});
    Place(*enemy, {2, 0, 0});
    _players.Update(0.016f);
    // The second update is needed because the first one chooses the target without measuring it.
    _players.Update(0.016f);
    ASSERT_TRUE(player->HasTarget());
    enemy->TakeDamage(DamageData(100, false));
    _players.Update(0.016f);
    // -1 stands for no target. A real squared distance is never negative, so the two cannot be
    // confused.
    EXPECT_EQ(player->TargetDistance(), -1.0f);
    EXPECT_FALSE(player->HasTarget());
}

TEST_F(UnitContainerTest, UnitWithoutViewSkipsItsUpdate) {
    const auto bare = _enemies.SpawnEnemyModel();
    int fired = 0;
    // The callback is due after 0 seconds and still does not run in an update of 0.1 s: without a
    // view even the timed calls of a unit stand still.
    bare->StartInvoke(this, GeneralTools::Model::InvokeCallback::FromFunction([&fired] { ++fired; }), 0.0f);
    _enemies.Update(0.1f);
    EXPECT_EQ(fired, 0);
}

TEST_F(UnitContainerTest, PlayerDeathCostsStationsHalfTheirHealth) {
    // A target that only records how it was hit: 0 means no damage, -1 damage given as a plain
    // amount, and a positive number the percentage.
    struct Station : IAttackTarget {
        Engine::Transform* Point() const override { return nullptr; }
        bool Alive() const override { return true; }
        bool TakeDamage(const DamageData& damage) override {
            Received = damage.InPercents() ? damage.Amount() : -1;
            return true;
        }
        TargetType GetTargetType() const override { return TargetType::Point; }
        SideType GetSideType() const override { return SideType::Player; }
        TargetEvent& OnDie() override { return Dies; }
        TargetEvent& OnRespawn() override { return Dies; }
        TargetEvent Dies;
        int Received = 0;
    };
    auto station = std::make_shared<Station>();
    TargetContainer::AddTarget(station);
    const auto player = _players.SpawnPlayer();
    player->TakeDamage(DamageData(1000, false));
    EXPECT_FALSE(player->Alive());
    // The 50 is a percentage, not points, so each station loses in proportion to its health. It
    // arrives although nothing attacked the station itself.
    EXPECT_EQ(station->Received, 50);
    EXPECT_EQ(_players.GetAll().size(), 1u) << "the player is never removed";
}

TEST_F(UnitContainerTest, FacingPlacementAndLayerWeights) {
    const auto player = _players.SpawnPlayer();
    player->SetPosition({2, 0, 2});
    EXPECT_EQ(player->Point()->Position(), glm::vec3(2, 0, 2));
    // The flat direction from (2, 0, 2) to (2, 5, 7) is (0, 0, 5), so the unit faces straight
    // along z whatever the height of the point.
    player->LookAt({2, 5, 7}, 0.0f);
    EXPECT_NEAR(glm::dot(player->Point()->Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f) << "height is ignored";

    player->SetLayerWeight(2, 1.0f);
    EXPECT_EQ(player->View()->GetLayerWeight(2), 1.0f);
    // With a duration the weight blends over later steps instead of changing at once: it lies
    // between 1 and 0 after the first run and is exactly 0 after the second.
    player->SetLayerWeight(2, 0.0f, 0.4f);
    UnitsWorld::Run(12);
    const float halfway = player->View()->GetLayerWeight(2);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    UnitsWorld::Run(20);
    EXPECT_EQ(player->View()->GetLayerWeight(2), 0.0f);

    // This value also drives the weight of layer 1, so setting that weight by hand competes with
    // it. The Speed parameter stays untouched.
    player->View()->SetAnimatorFloat(AnimationFloat::HasStuff, 0.5f);
    EXPECT_EQ(player->View()->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(player->View()->AnimationController()->GetFloat("Speed"), 0.0f);
}

}  // namespace
}  // namespace Game::Scripts
