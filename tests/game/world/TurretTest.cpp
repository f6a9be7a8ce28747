/*
 * Puts a turret made from an inline template in front of test enemies and checks how it picks
 * targets, fires, turns, pitches, breaks and reloads. TurretFixture wires the view, the point and
 * the component together. Enter and Exit call the collision listener directly in place of physics,
 * and Play steps the turret and the engine side by side. Tests place their enemies and run one
 * engine frame before Enter, because gaining a target can fire a shot at once. Shots are counted
 * from the muzzle effects that the fake services record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/enums/BasePointState.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/CollisionListener.h"
#include "game/presentation/views/points/TurretPointView.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/world/BasePointModel.h"
#include "game/world/TurretComponent.h"
#include "tests/game/core/FakeGameServices.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using Testing::UnitsWorld;

// References are paths below the template's root, with the component type after a colon where a
// component is meant. At rest the offsets add up to a bullet point at height 0.6 + 0.3 = 0.9 and
// 0.2 + 0.4 = 0.6 ahead of the turret.
const char* const TURRET = R"({
  "name": "Turret",
  "components": [{"type": "Game::Scripts::TurretPointView", "fields": {
    "_type": 15, "_tower": "Tower", "_muzzle": "Tower/Muzzle",
    "_bulletPoint": "Tower/Muzzle/BulletPoint",
    "_collisionListener": "Detection:Game::Scripts::CollisionListener"}}],
  "children": [
    {"name": "Tower", "transform": {"position": [0, 0.6, 0]}, "children": [
      {"name": "Muzzle", "transform": {"position": [0, 0.3, 0.2]}, "children": [
        {"name": "BulletPoint", "transform": {"position": [0, 0, 0.4]}}]}]},
    {"name": "Detection", "layer": 2, "components": [
      {"type": "Engine::SphereCollider", "fields": {"_isTrigger": true, "_radius": 1.0}},
      {"type": "Game::Scripts::CollisionListener", "fields": {"_collider": "Detection:Engine::SphereCollider"}}]}]
})";

// A turret at the origin facing +z: a tower, the muzzle hanging under it (so it turns with the tower) and
// the bullet point at the muzzle's tip; the detection sphere is fed by hand.
class TurretFixture {
public:
    // The view is set and the parameters are seeded before the component is made on the point. The
    // results of GetParam are dropped, as the calls serve only to put the values in place. The
    // rate of fire is the time in seconds between shots, so a larger value means slower fire.
    explicit TurretFixture(float rateOfFire = 1.0f, float rotationSpeed = 0.0f) {
        GameServices::Install(Services);
        const auto turret = Engine::Template::Parse(Engine::Json::parse(TURRET), "turret.json");
        View = turret->Instantiate(nullptr)->GetComponent<TurretPointView>();
        Listener = View->GetCollisionListener();
        Point = std::make_shared<BasePointModel>();
        Point->SetView(View);
        Point->GetParam(GameParamType::AttackRange, 8.0f, true);
        Point->GetParam(GameParamType::BulletSpeed, 20.0f, true);
        Point->GetParam(GameParamType::RotationSpeed, rotationSpeed, true);
        Point->GetParam(GameParamType::RateOfFire, rateOfFire, true);
        Point->GetParam(GameParamType::Damage, 1.0f, true);
        Turret = std::make_shared<TurretComponent>(Point.get());
    }
    // End runs in the destructor body, while the point, the listener's view and the services still
    // exist.
    ~TurretFixture() { Turret->End(); }

    std::shared_ptr<UnitModel> Enemy(const glm::vec3& position) {
        auto enemy = Enemies.SpawnEnemy();
        enemy->View()->GetTransform()->SetPosition(position);
        return enemy;
    }
    void Enter(const UnitModel& unit) { Listener->OnTriggerEnter(*Hit(unit)); }
    void Exit(const UnitModel& unit) { Listener->OnTriggerExit(*Hit(unit)); }
    // Enter and Exit dereference this result, so a unit passed to them needs a collider that can
    // be found through its view.
    static Engine::Collider* Hit(const UnitModel& unit) {
        return unit.View()->GetComponent<Engine::Collider>();
    }
    int Shots() const { return static_cast<int>(Services->Muzzles.size()); }
    // Frames of the turret together with the engine loop (bullets fly there).
    void Play(float seconds, float step = 1.0f / 60.0f) {
        // The small tolerance keeps rounding in the running sum from adding a frame. Play(1.0f /
        // 60.0f) runs exactly one step, and 1.9 seconds come to 114 steps.
        for (float played = 0.0f; played < seconds - 1e-4f; played += step) {
            Turret->Update(step);
            UnitsWorld::Run(1, step);
        }
    }

    std::shared_ptr<Testing::FakeGameServices> Services = std::make_shared<Testing::FakeGameServices>();
    UnitContainer Enemies;
    CollisionListener* Listener = nullptr;
    TurretPointView* View = nullptr;
    std::shared_ptr<BasePointModel> Point;
    // Declared after the point, so it is destroyed before the point whose raw pointer it was
    // given.
    std::shared_ptr<TurretComponent> Turret;
};

struct TargetCase {
    std::string Name;
    // Enemies entering the range one after the other.
    std::vector<glm::vec3> Entrants;
    // The entrant that then leaves, or -1.
    int Leaves;
    // Like Leaves, an index into Entrants, counted from 0 in order of entry.
    int ExpectedTarget;
    // Shots fired at once (no frame has run): a shot needs the barrel's ray to meet an enemy.
    int ExpectedShots;

    // Lets the test framework print a failing row by its name in place of a dump of its bytes.
    friend void PrintTo(const TargetCase& row, std::ostream* out) { *out << row.Name; }
};

class TurretTargetTest : public ::testing::TestWithParam<TargetCase> {
protected:
    UnitsWorld _world;
};

TEST_P(TurretTargetTest, ChoosesAndShootsAsTheEnemiesComeAndGo) {
    const TargetCase& row = GetParam();
    TurretFixture turret;
    std::vector<std::shared_ptr<UnitModel>> units;
    for (const glm::vec3& position : row.Entrants) {
        units.push_back(turret.Enemy(position));
    }
    UnitsWorld::Run(1);
    for (const auto& unit : units) {
        turret.Enter(*unit);
    }
    if (row.Leaves >= 0) {
        // It walks away out of the barrel's line, then its exit arrives.
        units[row.Leaves]->View()->GetTransform()->SetPosition({0, 0, 50});
        // The frame lets the move take effect before the exit makes the turret choose again, so
        // the leaver no longer stands in the line of the next shot.
        UnitsWorld::Run(1);
        turret.Exit(*units[row.Leaves]);
    }
    ASSERT_TRUE(turret.Turret->CurrentTarget());
    EXPECT_EQ(turret.Turret->CurrentTarget().get(), units[row.ExpectedTarget].get());
    EXPECT_EQ(turret.Shots(), row.ExpectedShots);
    EXPECT_EQ(turret.Turret->State(), TurretState::Attack);
}

// In the first row the enemy at 6 m stays the target although one at 2 m enters later. In the
// second, the exit leaves enemies at 2 m and 4 m. The nearer one is taken and shot at without
// waiting for the reload, which makes two shots. In the third, both remaining enemies are 3 m away
// and index 2 wins, but it stands at the side, so the count stays at 1. The last row shows that
// the state is Attack even when no shot can be fired yet.
INSTANTIATE_TEST_SUITE_P(
    Table, TurretTargetTest,
    ::testing::Values(
        TargetCase{"TheFirstEntrantIsShotAtOnceThoughAnotherIsNearer", {{0, 0, 6}, {0, 0, 2}}, -1, 0, 1},
        TargetCase{
            "WhenTheTargetLeavesTheNearestRemainingIsShotAt", {{0, 0, 6}, {0, 0, 2}, {0, 0, 4}}, 0, 1, 2},
        TargetCase{"EqualDistancesPickTheLaterEntrant", {{0, 0, 6}, {3, 0, 0}, {-3, 0, 0}}, 0, 2, 1},
        TargetCase{"ATargetAsideDrawsNoShotBeforeTheTurretHasTurned", {{5, 0, 0}}, -1, 0, 0}),
    [](const auto& info) { return info.param.Name; });

TEST(TurretTest, ShootsOncePerRateOfFireUntilTheTargetDies) {
    UnitsWorld world;
    TurretFixture turret(2.0f);
    auto enemy = turret.Enemy({0, 0, 4});
    UnitsWorld::Run(1);
    turret.Enter(*enemy);
    EXPECT_EQ(turret.Shots(), 1);
    // The shot on entry starts a reload of 2 seconds. At 1.9 seconds it is still running, and the
    // 0.2 seconds played next carry it past the end.
    turret.Play(1.9f);
    EXPECT_EQ(turret.Shots(), 1);
    turret.Play(0.2f);
    EXPECT_EQ(turret.Shots(), 2);
    EXPECT_LT(enemy->Health()->CurrentHealth(), enemy->Health()->FullHealth());
    // The test enemy has 10 health and each bullet takes 1.
    turret.Play(20.0f);
    EXPECT_EQ(enemy->State(), UnitState::Dead);
    // Shots come at about 0, 2, 4 and so on up to 18 seconds, and the tenth kills. The 22.1
    // seconds played have room for about twelve, so a count of ten also shows that firing stops at
    // the death.
    EXPECT_EQ(turret.Shots(), 10);
    for (const auto& [position, scale] : turret.Services->Muzzles) {
        EXPECT_EQ(scale, TurretComponent::MUZZLE_FX_SCALE);
    }
}

TEST(TurretTest, TurnsToATargetAsideAndThenHitsIt) {
    UnitsWorld world;
    TurretFixture turret(0.5f, 6.0f);
    auto enemy = turret.Enemy({4, 0, 4});
    UnitsWorld::Run(1);
    turret.Enter(*enemy);
    EXPECT_EQ(turret.Shots(), 0) << "still facing +z";
    turret.Play(2.0f);
    EXPECT_GE(turret.Shots(), 1);
    // The muzzle hangs under the tower: its yaw is the tower's, not twice it.
    const glm::vec3 forward = turret.View->BulletPoint()->Forward();
    // Yaw is measured from +z, so a target at (4, 4) gives 45 degrees. A yaw applied to both tower
    // and muzzle would read 90. The tolerance of 0.05 radians is just under 3 degrees.
    EXPECT_NEAR(std::atan2(forward.x, forward.z), glm::radians(45.0f), 0.05f);
}

TEST(TurretTest, MuzzlePitchStaysWithinThirtyDegrees) {
    UnitsWorld world;
    for (const float height : {-40.0f, 40.0f}) {
        TurretFixture turret(1.0f, 10.0f);
        auto enemy = turret.Enemy({0, 0, 2});
        UnitsWorld::Run(1);
        // At 40 m up or down and only 2 m ahead the direct aim is steeper than 80 degrees, far
        // beyond the limit, so the pitch has to end on the limit itself.
        enemy->View()->GetTransform()->SetPosition({0, height, 2});
        turret.Enter(*enemy);
        for (int frame = 0; frame < 60; ++frame) {
            // Only the turret is updated here, so no engine frame can move the enemy from the
            // height it was given.
            turret.Turret->Update(1.0f / 60.0f);
        }
        glm::vec3 euler = Engine::EulerFromQuaternion(turret.View->Muzzle()->LocalRotation());
        // Brings an angle from the upper half of the circle to its negative form, so 330 becomes
        // -30 and the sign tells up from down.
        const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
        EXPECT_NEAR(std::abs(pitch), 30.0f, 0.01f) << "height " << height;
        EXPECT_EQ(pitch<0.0f, height> 0.0f) << "up is a negative pitch";
    }
}

TEST(TurretTest, ABrokenTurretNeitherTurnsNorFiresAndComesBackOnceRepaired) {
    UnitsWorld world;
    TurretFixture turret(0.5f, 6.0f);
    turret.Point->SetState(BasePointState::Broken);
    auto enemy = turret.Enemy({0, 0, 4});
    // One enemy stands in the barrel's line and one at the side, so a broken turret that still
    // worked would give itself away by a shot or by a turn.
    auto aside = turret.Enemy({4, 0, 0});
    UnitsWorld::Run(1);
    turret.Enter(*enemy);
    turret.Enter(*aside);
    EXPECT_EQ(turret.Shots(), 0) << "no shot on acquiring a target";
    const glm::quat before = turret.View->Tower()->Rotation();
    // Two seconds are four reload times, so the lack of shots cannot come from a reload still
    // running.
    turret.Play(2.0f);
    EXPECT_EQ(turret.Shots(), 0);
    EXPECT_EQ(turret.Turret->State(), TurretState::Idle);
    EXPECT_EQ(turret.View->Tower()->Rotation(), before);

    turret.Point->SetState(BasePointState::None);
    // Nobody enters again after the repair. One update is enough to return to Attack with the
    // enemies that came in while the turret was broken.
    turret.Play(1.0f / 60.0f);
    EXPECT_EQ(turret.Turret->State(), TurretState::Attack);
    turret.Play(1.0f);
    EXPECT_GE(turret.Shots(), 1);
}

TEST(TurretTest, UnitsRemovedWithoutLeavingDropOutOfTheTargetList) {
    UnitsWorld world;
    TurretFixture turret;
    auto first = turret.Enemy({0, 0, 4});
    auto second = turret.Enemy({0, 0, 5});
    UnitsWorld::Run(1);
    turret.Enter(*first);
    turret.Enter(*second);
    EXPECT_EQ(turret.Turret->TargetCount(), 2);
    // Parked with their group: no exit reaches the sphere.
    turret.Enemies.RemoveUnit(first.get());
    first.reset();
    // The count falls before the turret is updated, so it may not rely on the next update to drop
    // removed units. The current target is checked only after a frame has run.
    EXPECT_EQ(turret.Turret->TargetCount(), 1);
    turret.Play(1.0f / 60.0f);
    EXPECT_EQ(turret.Turret->CurrentTarget().get(), second.get());
}

TEST(TurretTest, ARateOfFireOfZeroReloadsOnAPositiveFloor) {
    UnitsWorld world;
    TurretFixture turret(0.0f);
    // Without a floor a rate of 0 would leave no time between shots.
    EXPECT_EQ(turret.Turret->ReloadTime(), TurretComponent::MIN_RATE_OF_FIRE);
}

}  // namespace
}  // namespace Game::Scripts
