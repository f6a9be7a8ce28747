/*
 * Checks how a player heals while standing in regeneration areas, by reporting contacts straight
 * to the unit and then advancing its group in small time steps. Entering an area makes the
 * regeneration active, updates of the group carry its timer forward, and each full delay heals by
 * the best factor among the areas still held. The tests also pin down when an area stops counting:
 * on the matching number of exits, or when its object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameLayers.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/map/RegenerationArea.h"
#include "game/units/UnitContainer.h"
#include "game/units/health/HealthRegenerationComponent.h"
#include "tests/game/core/FakeGameServices.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using Testing::UnitsWorld;

// A regeneration pad of the map: a trigger on the regeneration layer with its factor.
Engine::Collider* MakeArea(float factor) {
    auto* object = Engine::SceneObject::Create("Regeneration");
    object->SetLayer(GameLayers::REGENERATION_LAYER);
    auto* area = object->AddComponent<RegenerationArea>();
    // The factor is set through the component's serialized field, so the name here must match the
    // one its JSON reader expects.
    Engine::FromJson(Engine::Json{{"_regenerationK", factor}}, *area);
    auto* collider = object->AddComponent<Engine::SphereCollider>();
    collider->SetTrigger(true);
    return collider;
}

// Starts each test with a player at 50 of 100, leaving room to heal.
class RegenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        _player = _group.SpawnPlayer();
        _player->Health()->SetHealthValues(50, 100);
    }

    // Advances the group in equal steps; Wait(1.75f) makes 7 updates of 0.25 s. The small
    // tolerance keeps rounding in the running sum from adding one step too many.
    void Wait(float seconds, float step = 0.25f) {
        for (float waited = 0.0f; waited < seconds - 1e-4f; waited += step) {
            _group.Update(step);
        }
    }

    int Health() const { return _player->Health()->CurrentHealth(); }

    // Declared before the group, so it is set up before any unit is spawned and torn down after
    // the group is gone.
    UnitsWorld _world;
    UnitContainer _group;
    std::shared_ptr<UnitModel> _player;
};

struct RegenerationCase {
    std::string Name;
    // One area is made and entered for each factor before time starts to run, so several entries
    // mean overlapping areas.
    std::vector<float> Factors;
    int StartHealth;
    float Seconds;
    int ExpectedHealth;
    // Heal effects shown on the player: one for each tick that healed.
    int HealEffects;

    // GoogleTest finds this by name and prints the row's name instead of its raw bytes.
    friend void PrintTo(const RegenerationCase& row, std::ostream* out) { *out << row.Name; }
};

class RegenerationTableTest : public RegenerationTest,
                              public ::testing::WithParamInterface<RegenerationCase> {};

// Regeneration 3 every 2 s: the factor times 3, truncated, per tick.
TEST_P(RegenerationTableTest, HealsByTheBestAreaEveryDelay) {
    const RegenerationCase& row = GetParam();
    // Fresh services for each row, so that Heals counts only the effects of this row.
    auto services = std::make_shared<Testing::FakeGameServices>();
    GameServices::Install(services);
    _player->Health()->SetHealthValues(row.StartHealth, 100);
    for (float factor : row.Factors) {
        _player->OnContactEnter(*MakeArea(factor));
    }
    Wait(row.Seconds);
    EXPECT_EQ(Health(), row.ExpectedHealth);
    EXPECT_EQ(static_cast<int>(services->Heals.size()), row.HealEffects);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegenerationTableTest,
    ::testing::Values(RegenerationCase{"OutsideNothing", {}, 50, 4.0f, 50, 0},
                      RegenerationCase{"BeforeTheFirstDelayNothing", {1.5f}, 50, 1.75f, 50, 0},
                      RegenerationCase{"OneAreaFactorTruncated", {1.5f}, 50, 2.0f, 54, 1},
                      RegenerationCase{"EveryDelayAgain", {1.5f}, 50, 4.0f, 58, 2},
                      RegenerationCase{"OverlappingAreasTakeTheBest", {1.5f, 2.0f}, 50, 2.0f, 56, 1},
                      RegenerationCase{"ClampedAtFull", {2.0f}, 98, 2.0f, 100, 1},
                      RegenerationCase{"AtFullNothing", {2.0f}, 100, 4.0f, 100, 0}),
    [](const auto& info) { return info.param.Name; });

TEST_F(RegenerationTest, LeavingHalfWayWaitsAFullDelayAgain) {
    Engine::Collider* area = MakeArea(1.0f);
    _player->OnContactEnter(*area);
    Wait(1.0f);
    _player->OnContactExit(*area);
    EXPECT_FALSE(_player->Regeneration()->IsActive());
    _player->OnContactEnter(*area);
    // By now 2.75 s have been spent inside in total, more than one delay, yet nothing has healed:
    // the first second was dropped on leaving. The next 0.25 s completes 2 s since the second
    // entry and heals 1.0 * 3 = 3.
    Wait(1.75f);
    EXPECT_EQ(Health(), 50);
    Wait(0.25f);
    EXPECT_EQ(Health(), 53);
}

// Contacts are counted, not merely remembered: two entries of the same area need two exits before
// the regeneration stops.
TEST_F(RegenerationTest, AreaReportedTwiceNeedsTwoExits) {
    Engine::Collider* area = MakeArea(1.0f);
    _player->OnContactEnter(*area);
    _player->OnContactEnter(*area);
    _player->OnContactExit(*area);
    EXPECT_TRUE(_player->Regeneration()->IsActive());
    _player->OnContactExit(*area);
    EXPECT_FALSE(_player->Regeneration()->IsActive());
}

TEST_F(RegenerationTest, AreaGoneWithItsMapNoLongerCounts) {
    Engine::Collider* kept = MakeArea(1.0f);
    Engine::Collider* gone = MakeArea(2.0f);
    _player->OnContactEnter(*kept);
    _player->OnContactEnter(*gone);
    // No exit is reported for the destroyed area, so the regeneration has to drop it by itself. If
    // it still counted, leaving the other area would not end the healing.
    Engine::Scene::DestroyImmediate(gone->Owner());
    _player->OnContactExit(*kept);
    EXPECT_FALSE(_player->Regeneration()->IsActive());
}

TEST_F(RegenerationTest, OnlyThePlayerAndOnlyRegenerationAreasCount) {
    UnitContainer enemies;
    const auto enemy = enemies.SpawnEnemy();
    enemy->OnContactEnter(*MakeArea(2.0f));
    // An enemy has no regeneration component at all, so callers must expect null here, and the
    // contact must cope with that as well.
    EXPECT_EQ(enemy->Regeneration(), nullptr);

    Engine::Collider* pad = MakeArea(2.0f);
    // The area component and its factor stay on the object and only the layer changes, which shows
    // that the layer decides whether a contact counts.
    pad->Owner()->SetLayer(GameLayers::PLAYER_LAYER);
    _player->OnContactEnter(*pad);
    EXPECT_FALSE(_player->Regeneration()->IsActive());
}

}  // namespace
}  // namespace Game::Scripts
