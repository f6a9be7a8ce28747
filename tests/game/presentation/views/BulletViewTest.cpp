/*
 * Fires pooled bullets through a small physics scene and checks who loses health, whether the
 * bullet returns to the pool and how many hit effects are shown. In the table test a row lists
 * what to place, the fixture builds it, the bullet is popped, given its damage and run, and the
 * results are compared with values noted beforehand. The other tests cover the speed a bullet
 * takes back to the pool and two contacts arriving together. A bullet needs its position, damage
 * or speed set before Run, as pooled objects are reused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/pooling/Pool.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/BulletView.h"
#include "game/units/UnitContainer.h"
#include "tests/game/core/FakeGameServices.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Pooling::Pool;
using Testing::UnitsWorld;

// The four kinds differ in how a bullet meets them: a friend is passed, a foe takes damage, a
// solid body without a unit stops the bullet, and a trigger does not count at all.
enum class Thing { OwnSide, Enemy, Wall, Pad };

struct Placed {
    Thing What;
    glm::vec3 Position;
};

// One scene and its outcome. EnemyLosses needs an entry for each enemy in Scene, because the test
// indexes it by the order in which they were placed.
struct BulletCase {
    std::string Name;
    std::vector<Placed> Scene;
    float Seconds;
    // Health lost by each enemy in scene order, and by the shooter's own side.
    std::vector<int> EnemyLosses;
    int OwnSideLoss;
    bool Parked;
    // Hit effects shown: one where the bullet touches anything solid, its own side included.
    int HitEffects;

    friend void PrintTo(const BulletCase& row, std::ostream* out) { *out << row.Name; }
};

class BulletTableTest : public ::testing::TestWithParam<BulletCase> {
protected:
    // Units are remembered for the health checks, walls and pads are not. A scene can hold one
    // unit of the player's side, as a second would replace _own.
    void Place(const Placed& thing) {
        switch (thing.What) {
            case Thing::OwnSide:
                _own = _players.SpawnPlayer();
                _own->View()->GetTransform()->SetPosition(thing.Position);
                break;
            case Thing::Enemy: {
                auto enemy = _enemies.SpawnEnemy();
                enemy->View()->GetTransform()->SetPosition(thing.Position);
                _enemyUnits.push_back(enemy);
                break;
            }
            case Thing::Wall: {
                // A bare box collider with no view on it, so the bullet has to cope with a body
                // that belongs to no unit.
                auto* wall = Engine::SceneObject::Create("Wall");
                wall->GetTransform()->SetPosition(thing.Position);
                wall->AddComponent<Engine::BoxCollider>();
                break;
            }
            case Thing::Pad: {
                auto* pad = Engine::SceneObject::Create("Pad");
                pad->GetTransform()->SetPosition(thing.Position);
                pad->AddComponent<Engine::BoxCollider>()->SetTrigger(true);
                break;
            }
        }
    }

    UnitsWorld _world;
    // Members are built in the order of declaration: the world first, then the services, which are
    // installed here, and after them the unit containers. Keep this order, so that units are not
    // created before the services are in place.
    std::shared_ptr<Testing::FakeGameServices> _services = [] {
        auto services = std::make_shared<Testing::FakeGameServices>();
        GameServices::Install(services);
        return services;
    }();
    UnitContainer _players;
    UnitContainer _enemies;
    std::shared_ptr<UnitModel> _own;
    std::vector<std::shared_ptr<UnitModel>> _enemyUnits;
};

// The bullet starts at the origin flying along +z at 18 units per second, dealing 1 for the player's side.
TEST_P(BulletTableTest, HitsTheFirstFoeOnceAndFliesThroughTheRest) {
    const BulletCase& row = GetParam();
    for (const Placed& thing : row.Scene) {
        Place(thing);
    }
    // Losses are measured against the health noted here, so the table does not depend on how much
    // health a unit starts with.
    std::vector<int> before;
    for (const auto& enemy : _enemyUnits) {
        before.push_back(enemy->Health()->CurrentHealth());
    }
    const int ownBefore = _own ? _own->Health()->CurrentHealth() : 0;
    UnitsWorld::Run(1);

    // Bullets of several types share the BulletView pool, so the predicate picks the type wanted.
    auto* bullet = Pool::Pop<BulletView>(nullptr, true, true, [](BulletView& candidate) {
        return candidate.GetBulletType() == BulletType::Base;
    });
    ASSERT_NE(bullet, nullptr);
    // Counted after the pop, when this bullet is already out of the pool. Its return therefore
    // adds exactly one, and parking it twice would show as two.
    const int parkedBefore = Pool::GetPoolCount<BulletView>();
    bullet->GetTransform()->SetPosition({0, 1.2f, 0});
    bullet->SetDamageData(DamageData(1, SideType::Player, false));
    bullet->Run();
    // At 60 frames a second, 1 second is 60 frames and 18 units of flight, well past the foes at z
    // = 5; each frame covers 0.3 units.
    UnitsWorld::Run(static_cast<int>(row.Seconds * 60.0f));

    for (size_t i = 0; i < _enemyUnits.size(); ++i) {
        const int now = _enemyUnits[i]->Health()->CurrentHealth();
        EXPECT_EQ(before[i] - now, row.EnemyLosses[i]) << "enemy " << i;
    }
    if (_own) {
        EXPECT_EQ(ownBefore - _own->Health()->CurrentHealth(), row.OwnSideLoss);
    }
    EXPECT_EQ(!bullet->InFlight(), row.Parked);
    EXPECT_EQ(Pool::GetPoolCount<BulletView>(), parkedBefore + (row.Parked ? 1 : 0)) << "parked once at most";
    EXPECT_EQ(static_cast<int>(_services->BulletHits.size()), row.HitEffects);
}

// In the first row the bullet touches its own side at z = 2 and the foe at z = 5, hence two
// effects but one loss. The two foes stand at the same z, 0.1 apart, so both can be met in one
// step and only the first in the list is hurt. The last two rows bracket the bullet's life: still
// flying after 3.5 seconds, parked after 4.1.
INSTANTIATE_TEST_SUITE_P(
    Table, BulletTableTest,
    ::testing::Values(BulletCase{"OwnSidePassesFoeTakesTheHit",
                                 {{Thing::OwnSide, {0, 0, 2}}, {Thing::Enemy, {0, 0, 5}}},
                                 1.0f,
                                 {1},
                                 0,
                                 true,
                                 2},
                      BulletCase{"TwoFoesInOneStepOnlyOneIsHit",
                                 {{Thing::Enemy, {0.05f, 0, 4}}, {Thing::Enemy, {-0.05f, 0, 4}}},
                                 1.0f,
                                 {1, 0},
                                 0,
                                 true,
                                 1},
                      BulletCase{"WallWithoutViewStopsIt",
                                 {{Thing::Wall, {0, 0, 2}}, {Thing::Enemy, {0, 0, 5}}},
                                 1.0f,
                                 {0},
                                 0,
                                 true,
                                 1},
                      BulletCase{"TriggerPadIsFlownThrough",
                                 {{Thing::Pad, {0, 0, 2}}, {Thing::Enemy, {0, 0, 5}}},
                                 1.0f,
                                 {1},
                                 0,
                                 true,
                                 1},
                      BulletCase{"NothingHitStillFliesBeforeItsLifeEnds", {}, 3.5f, {}, 0, false, 0},
                      BulletCase{"NothingHitIsParkedAfterItsLife", {}, 4.1f, {}, 0, true, 0}),
    [](const auto& info) { return info.param.Name; });

// The two ways a flight can end treat a changed speed differently: a hit puts back the speed the
// bullet had before SetSpeed, while running out of time leaves the new one.
TEST(BulletViewTest, SpentTurretBulletGetsItsOldSpeedBackExpiredOneKeepsTheNew) {
    UnitsWorld world;
    auto pop = [] {
        return Pool::Pop<BulletView>(nullptr, true, true, [](BulletView& candidate) {
            return candidate.GetBulletType() == BulletType::Turret;
        });
    };
    BulletView* spent = pop();
    const float templateSpeed = spent->Speed();
    spent->SetSpeed(40.0f);
    spent->GetTransform()->SetPosition({0, 1, 0});
    auto* wall = Engine::SceneObject::Create("Wall");
    wall->GetTransform()->SetPosition({0, 0, 3});
    wall->AddComponent<Engine::BoxCollider>();
    spent->Run();
    // Half a second at speed 40 is up to 20 units, ample for a wall at z = 3.
    UnitsWorld::Run(30);
    ASSERT_FALSE(spent->InFlight());
    EXPECT_EQ(spent->Speed(), templateSpeed);

    BulletView* expired = pop();
    expired->SetSpeed(40.0f);
    // Moved 50 units aside, so that the wall of the first half cannot stop it.
    expired->GetTransform()->SetPosition({50, 1, 0});
    expired->Run();
    // Five steps of one second each outlast the bullet's life without simulating hundreds of
    // frames.
    UnitsWorld::Run(5, 1.0f);
    ASSERT_FALSE(expired->InFlight());
    EXPECT_EQ(expired->Speed(), 40.0f);
}

// Calls the contact handler twice by hand, so the result does not depend on how physics orders or
// merges contacts. The first foe goes from 10 to 9, the second stays at 10, and the pool grows by
// one.
TEST(BulletViewTest, TwoContactsInOneStepSpendTheBulletOnce) {
    UnitsWorld world;
    UnitContainer enemies;
    const auto first = enemies.SpawnEnemy();
    const auto second = enemies.SpawnEnemy();
    auto* bullet = Pool::Pop<BulletView>(nullptr, true, true, [](BulletView& candidate) {
        return candidate.GetBulletType() == BulletType::Base;
    });
    bullet->SetDamageData(DamageData(1, SideType::Player, false));
    bullet->Run();
    const int parked = Pool::GetPoolCount<BulletView>();
    // The step reports both bodies before any handler runs.
    bullet->OnTriggerEnter(*first->View()->GetComponent<Engine::Collider>());
    bullet->OnTriggerEnter(*second->View()->GetComponent<Engine::Collider>());
    EXPECT_EQ(first->Health()->CurrentHealth(), 9);
    EXPECT_EQ(second->Health()->CurrentHealth(), 10);
    EXPECT_EQ(Pool::GetPoolCount<BulletView>(), parked + 1);
    // Destroying a bullet that is already parked must leave the count alone, or the pool would
    // hold the same object twice.
    bullet->Destroy();
    EXPECT_EQ(Pool::GetPoolCount<BulletView>(), parked + 1) << "a parked bullet is not parked again";
}

}  // namespace
}  // namespace Game::Scripts
