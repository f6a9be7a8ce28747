/*
 * Plays out deaths of units and what follows from them: damage to the stations, the delayed
 * respawn request, forgotten targets, dropped coins and the hooks of the detection sphere. The
 * fixture registers the station and coin containers as models and the allies as a group before it
 * spawns the player, so that a death can reach them. Time passes only when a test updates the
 * player group, which also counts down to the respawn. The respawn handler merely counts requests,
 * so a test that wants the player back calls Respawn itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/Json.h"
#include "engine/core/RefJson.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "framework/model/Models.h"
#include "game/core/GameLayers.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/presentation/map/RegenerationArea.h"
#include "game/presentation/views/CollisionListener.h"
#include "game/presentation/views/points/BasePointView.h"
#include "game/units/UnitGroups.h"
#include "game/units/health/HealthRegenerationComponent.h"
#include "game/world/BasePointContainer.h"
#include "game/world/CoinContainerBase.h"
#include "tests/game/units/UnitsWorld.h"
#include "tests/game/units/combat/FightWorld.h"

namespace Game::Scripts {
namespace {

using Testing::SpawnFighter;

// Handed to UnitsWorld in place of its small default balance, so these tests play with the numbers
// of the game.
std::string GameBalanceText() {
    std::ifstream file(std::string(FRONTIER_ASSET_DIR) + "/GameBalance.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Exact in binary, so that 3 s are a whole number of frames.
constexpr float FRAME = 1.0f / 64.0f;

// Coins dropped in the world, counted where they lie.
class DroppedCoins : public CoinContainerBase {
public:
    DroppedCoins() : CoinContainerBase(0.05f) {}

protected:
    Engine::Transform* SceneRoot() const override { return nullptr; }
};

class DeathTest : public ::testing::Test {
protected:
    DeathTest() {
        GeneralTools::Model::Models::Add(_points);
        GeneralTools::Model::Models::Add(_coins);
        UnitGroups::SetAllies(_allies);
        _players->SetRespawnHandler([this] { ++_respawns; });
        _player = _players->SpawnPlayer();
        _player->SetState(UnitState::Idle);
    }
    // Runs while all the members still exist, so enemies, coins and stations are cleared away
    // before their containers and the world go.
    ~DeathTest() override {
        _enemies.DestroyAll();
        _coins->ClearAll();
        _points->UnbuildingAll();
    }

    // A station at health of full, its full health being 200.
    std::shared_ptr<BasePointModel> Station(const std::string& type, int health, bool built = true) {
        Engine::SceneObject* object = Engine::Templates::Instantiate("Points/" + type, nullptr);
        auto* view = object->GetComponent<BasePointView>();
        // The id is filled in through JSON, and counting up gives each station of a test its own.
        Engine::FromJson(Engine::Json{{"_id", ++_stationIds}}, *view);
        _points->InitViews({view}, 1);
        // The new station is taken to be the last of its type, which matters when a test makes two
        // of the same type.
        auto station = _points->GetPoints(view->Type()).back();
        if (built) {
            station->BuildPoint();
            // The parameter and the health component both get 200, so the full health is the same
            // whichever of them is read.
            station->GetParam(GameParamType::MaxHealth)->SetValue(200.0f);
            station->Health()->SetHealthValues(health, 200);
        }
        return station;
    }

    void Kill(UnitModel& unit) { unit.TakeDamage(DamageData(100000, false)); }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _players->Update(FRAME);
        }
    }

    // Must stay the first member: its constructor resets the engine's registries, which would wipe
    // models added earlier, and as the first member it is destroyed last.
    Testing::UnitsWorld _world{GameBalanceText()};
    std::shared_ptr<BasePointContainer> _points = std::make_shared<BasePointContainer>();
    std::shared_ptr<DroppedCoins> _coins = std::make_shared<DroppedCoins>();
    std::shared_ptr<UnitContainer> _players = std::make_shared<UnitContainer>();
    std::shared_ptr<UnitContainer> _allies = std::make_shared<UnitContainer>();
    UnitContainer _enemies;
    std::shared_ptr<UnitModel> _player;
    int _respawns = 0;
    int _stationIds = 0;
};

TEST_F(DeathTest, ThePlayersDeathCostsEveryStationHalfItsFullHealthAndAsksForTheRespawnThreeSecondsLater) {
    const auto whole = Station("Campfire", 200);
    const auto worn = Station("Campfire", 30);
    const auto unbuilt = Station("Turret", 0, false);
    // An unbuilt station may have no health component; 0 stands for that both before and after the
    // death.
    const int unbuiltHealth = unbuilt->Health() ? unbuilt->Health()->CurrentHealth() : 0;

    // Takes away exactly the current health, so the player dies at 0 without going through
    // TakeDamage.
    _player->Health()->ChangeHealth(-_player->Health()->CurrentHealth());
    EXPECT_EQ(_player->State(), UnitState::Dead) << "0 health lies dead";
    // Half of 200 is 100: the whole station keeps 100, while the worn one has only 30 to lose.
    EXPECT_EQ(whole->Health()->CurrentHealth(), 100);
    EXPECT_FALSE(worn->Alive()) << "30 of 200 breaks";
    EXPECT_EQ(unbuilt->Health() ? unbuilt->Health()->CurrentHealth() : 0, unbuiltHealth);
    EXPECT_TRUE(_players->RespawnPending());

    // 3 s are 192 frames of 1/64 s, so after 191 the time stands just short, at about 2.98 s.
    Play(191);
    EXPECT_EQ(_respawns, 0);
    Play(1);
    EXPECT_EQ(_respawns, 1) << "in the update that brings the group's time to 3 s";
    EXPECT_FALSE(_players->RespawnPending());
}

TEST_F(DeathTest, HitsOnTheDeadBodyChangeNothing) {
    const auto whole = Station("Campfire", 200);
    int deaths = 0;
    _player->UnitDie.Add([&deaths](UnitModel*) { ++deaths; });
    Kill(*_player);
    Play(32);
    Kill(*_player);
    _player->TakeDamage(DamageData(1, false));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(whole->Health()->CurrentHealth(), 100) << "damaged once";
    // Long enough for a second countdown, had the hit after 32 frames started one, to end as well
    // and raise the count to 2.
    Play(400);
    EXPECT_EQ(_respawns, 1) << "one respawn";
}

TEST_F(DeathTest, ACancelledRespawnDoesNotComeAndTargetsAreForgotten) {
    const auto enemy = SpawnFighter(_enemies, UnitType::Enemy, {3, 0, 0});
    const auto ally = SpawnFighter(*_allies, UnitType::Ally, {0, 0, 3});
    ally->SetTarget(enemy);
    Play(2);
    // Without a target at this point, the null checks after the death would prove nothing.
    ASSERT_EQ(_player->Target().get(), enemy.get());
    Kill(*_player);
    _players->CancelPendingRespawn();
    EXPECT_EQ(_player->Target(), nullptr);
    EXPECT_EQ(ally->Target(), nullptr);
    // 400 frames are 6.25 s, more than twice the delay of the cancelled respawn.
    Play(400);
    EXPECT_EQ(_respawns, 0);
}

TEST_F(DeathTest, EnemiesAndGuardsKilledWithTheRewardDropOneCoinWhereTheyFell) {
    struct Case {
        UnitType Kind;
        bool WithReward;
        size_t Coins;
    };
    for (const Case& row : {Case{UnitType::Enemy, true, 1}, Case{UnitType::EnemyDefender, true, 1},
                            Case{UnitType::Enemy, false, 0}, Case{UnitType::Neutral, true, 0}}) {
        // Coins of the previous row would otherwise be counted again in this one.
        _coins->ClearAll();
        const auto unit = SpawnFighter(_enemies, row.Kind, {4, 0, 2});
        unit->Die(row.WithReward);
        ASSERT_EQ(_coins->Coins().size(), row.Coins) << Engine::EnumName(row.Kind) << " " << row.WithReward;
        if (row.Coins > 0) {
            EXPECT_EQ(_coins->WaitingForPull(), 1u) << "lies there to be picked up";
        }
    }
}

TEST_F(DeathTest, DieWithoutAViewIsTolerated) {
    // Only the model is made here and no view is attached, so there is no place in the scene for a
    // coin to fall.
    const auto bare = _enemies.SpawnEnemyModel();
    bare->Init(UnitType::Enemy, 0);
    bare->Die(true);
    EXPECT_FALSE(bare->Alive());
    EXPECT_TRUE(_coins->Coins().empty());
}

TEST_F(DeathTest, RespawnForgetsTheRegenerationAreasAndHooksTheDetectionSphereOnce) {
    CollisionListener* sphere = _player->View()->GetCollisionListener();
    ASSERT_NE(sphere, nullptr);
    // The baseline for the counts below: fewer means a hook was not restored, more means it was
    // added twice.
    const size_t hooked = sphere->OnEnter.Count();
    // Standing in a regeneration area when it dies.
    auto* object = Engine::SceneObject::Create("Regeneration");
    object->SetLayer(GameLayers::REGENERATION_LAYER);
    object->AddComponent<RegenerationArea>();
    auto* area = object->AddComponent<Engine::SphereCollider>();
    area->SetTrigger(true);
    // The contact is reported by a direct call, so no physics step is needed; the area already has
    // its layer, component and trigger by then.
    _player->OnContactEnter(*area);
    ASSERT_TRUE(_player->Regeneration()->IsActive());

    Kill(*_player);
    // Death takes the player's handler off the sphere, which is why the respawn has to add it
    // back.
    EXPECT_LT(sphere->OnEnter.Count(), hooked);
    _player->Respawn();
    EXPECT_EQ(_player->State(), UnitState::Idle);
    EXPECT_TRUE(_player->Health()->IsFull());
    EXPECT_FALSE(_player->Regeneration()->IsActive()) << "the area it died in no longer heals it";
    EXPECT_EQ(sphere->OnEnter.Count(), hooked);
    EXPECT_EQ(sphere->OnExit.Count(), hooked);
    // This time the player is alive and its hooks are still in place, so the call must not add
    // another.
    _player->Respawn();
    EXPECT_EQ(sphere->OnEnter.Count(), hooked) << "a live player is not hooked twice";
}

}  // namespace
}  // namespace Game::Scripts
