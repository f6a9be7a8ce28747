// Creatures, enemies and station characters in the running regions, played headless: a killed creature
// pays its skins and comes back after its cooldown; night spawners bring their enemies at nightfall and lose
// them at daybreak, and a turret shoots them; the player's death takes the day enemy until its cooldown and
// the night enemy until the next nightfall; the blacksmith walks to the workbench and grants a free tool
// upgrade, and stands there in the next region.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Input.h"
#include "framework/model/Models.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/enums/DayTime.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/NPCInteractableObject.h"
#include "game/presentation/views/ResourceView.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/CoinContainer.h"
#include "game/session/DayCycle.h"
#include "game/session/GameData.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/spawners/DayEnemyComponent.h"
#include "game/units/spawners/NeutralMobComponent.h"
#include "game/units/spawners/NightEnemyComponent.h"
#include "game/world/BasePointModel.h"
#include "game/world/NPCComponent.h"
#include "game/world/ToolsUpgradePointComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::DamageData;
using Game::Scripts::DayEnemyComponent;
using Game::Scripts::DayTime;
using Game::Scripts::GameFlag;
using Game::Scripts::GameParamType;
using Game::Scripts::GameServices;
using Game::Scripts::InteractableObjectModel;
using Game::Scripts::InteractableObjectType;
using Game::Scripts::NeutralMobComponent;
using Game::Scripts::NightEnemyComponent;
using Game::Scripts::NPCInteractableObject;
using Game::Scripts::NPCType;
using Game::Scripts::PointType;
using Game::Scripts::ToolsUpgradePointComponent;
using Game::Scripts::UnitModel;
using GameSessionSupport::GameSession;

// Region 1: the creature on tile 11, the night spawners on the gate tiles 12 and 13, the day enemy on
// tile 15 and the blacksmith on tile 8, beside the workbench.
constexpr int CREATURE_TILE = 11;
constexpr int DAY_ENEMY_TILE = 15;
constexpr int BLACKSMITH_TILE = 8;
// Region 2's blacksmith stands on tile 4.
constexpr int NEXT_BLACKSMITH_TILE = 4;

// Each test plays its own session, started in SetUp, and the static helpers read spawners,
// characters, coins and flying resources from the running game, so a test can take a value before
// an event and compare it afterwards.
class SpawnersTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGame();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a map
        // that did not load.
        ASSERT_TRUE(Loaded());
        // The player holds its fire, so only what the test does kills a character.
        TheGame()->Player()->GetParam(GameParamType::AttackRange)->SetValue(0.0f);
    }

    // Collects the component from every object on the tile and passes over empty entries and
    // objects without it. The pointers own nothing: they are good only while the tile's objects
    // live, so not across a region change.
    template <class TComponent>
    static std::vector<TComponent*> SpawnersOn(int tile) {
        std::vector<TComponent*> found;
        for (const auto& object : ObjectsOnTile(tile)) {
            if (auto* component = object ? object->GetComponent<TComponent>() : nullptr) {
                found.push_back(component);
            }
        }
        return found;
    }
    // Opens the tile and gives its objects half a second to appear. The count is an EXPECT because
    // gtest's ASSERT macros need a function returning void; with no spawner found, at(0) throws
    // instead of handing out a bad reference.
    template <class TComponent>
    TComponent& OpenSpawner(int tile) {
        OpenTileAtOnce(tile);
        RunSeconds(0.5f);
        auto spawners = SpawnersOn<TComponent>(tile);
        EXPECT_EQ(spawners.size(), 1u) << "tile " << tile;
        return *spawners.at(0);
    }
    // Gives the first NPC on the tile, or null when there is none, so callers that expect one
    // check the result first.
    static std::shared_ptr<InteractableObjectModel> NpcOn(int tile) {
        for (const auto& object : ObjectsOnTile(tile)) {
            if (object && object->ObjectType() == InteractableObjectType::NPC) {
                return object;
            }
        }
        return nullptr;
    }
    // The character hurts nobody, so the player lives as long as the test wants.
    static void Disarm(UnitModel& unit) {
        unit.GetParam(GameParamType::AttackRange, 0.0f, true)->SetValue(0.0f);
    }
    // The damage is the health left at the moment of the call, so the kill does not depend on the
    // unit's full health: with 7 points left it deals 7.
    static void Kill(UnitModel& unit) { unit.TakeDamage(DamageData(unit.Health()->CurrentHealth(), false)); }
    // Distance on the ground.
    static float Apart(const glm::vec3& a, const glm::vec3& b) {
        // Height is left out, so a character standing a little above or below its target still
        // counts as being there: (0, 5, 0) and (3, 0, 4) are 5 apart.
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }
    static glm::vec3 At(const UnitModel& unit) { return unit.View()->GetTransform()->Position(); }
    static size_t FlyingSkins() {
        size_t count = 0;
        if (Engine::Transform* root = GameServices::Current().ResourceRoot()) {
            for (const auto* item : root->Owner()->GetComponentsInChildren<Game::Scripts::ResourceView>()) {
                // The comparison adds 1 for a skin and 0 for any other resource. Without a
                // resource root the count stays 0.
                count += item->Type() == Game::Scripts::CollectableItemType::Skins;
            }
        }
        return count;
    }
    static size_t CoinsLying() {
        const auto coins = GeneralTools::Model::Models::Get<Game::Scripts::CoinContainer>();
        return coins ? coins->Coins().size() : 0;
    }
    // A frame runs while the key is down and another after its release, so the game sees one whole
    // key press. The tests use it to get from region 1 to region 2 and check the region
    // afterwards.
    void PressN() {
        Engine::Input::Current().PressKey(Engine::KeyCode::N);
        Frame();
        Engine::Input::Current().ReleaseKey(Engine::KeyCode::N);
        Frame();
    }
    static glm::vec3 WorkbenchPoint() {
        auto* workbench = Station(PointType::UpgradeTools).GetComponent<ToolsUpgradePointComponent>();
        // Without a workbench component or its point the answer lies a million units away, so a
        // distance check against it fails as an ordinary expectation instead of reading through a
        // null pointer.
        return workbench != nullptr && workbench->NPCPoint() != nullptr ? workbench->NPCPoint()->Position()
                                                                        : glm::vec3(1e6f);
    }
};

// One row of the creature test. The cooldown has to be longer than half a second, because the test
// first runs for the cooldown less 0.5 s.
struct CreatureCase {
    int ResourceAmount;
    float Cooldown;
};

class CreatureTest : public SpawnersTest, public testing::WithParamInterface<CreatureCase> {};

TEST_P(CreatureTest, AKilledCreaturePaysItsSkinsAtOnceAndComesBackAfterItsCooldown) {
    const CreatureCase row = GetParam();
    auto& spawner = OpenSpawner<NeutralMobComponent>(CREATURE_TILE);
    // This is a copy, so changing its fields does nothing to the spawner until UpdateData hands
    // the record back. That happens before the kill, because the reward and the wait are checked
    // against these values.
    auto record = spawner.Data();
    record.ResourceAmount = row.ResourceAmount;
    record.Cooldown = row.Cooldown;
    spawner.UpdateData(record);
    // Holding this pointer keeps the dead creature's model in memory, so its successor cannot get
    // the same address and the comparison of the two further down really tells them apart.
    const auto creature = spawner.Unit();
    ASSERT_TRUE(creature);
    const glm::vec3 spawnerAt = PositionOf(*ObjectsOnTile(CREATURE_TILE).at(0));
    EXPECT_LT(Apart(At(*creature), spawnerAt), 0.3f) << "it stands at its spawner";
    const float skins = Stock(GameParamType::Skins);

    Kill(*creature);
    // No frame runs between the kill and these checks, so the stock must rise within the damage
    // call itself. For the row with 3 skins the stock is up by 3 while three skins are still in
    // flight.
    EXPECT_EQ(Stock(GameParamType::Skins), skins + static_cast<float>(row.ResourceAmount));
    EXPECT_EQ(FlyingSkins(), static_cast<size_t>(row.ResourceAmount));
    EXPECT_FALSE(spawner.Unit());
    // The two runs bracket the cooldown: with 20 s the spawner is still empty at 19.5 s and must
    // have a new creature at 20.5 s. The stock is compared again in between, when skins that
    // landed could have been counted a second time.
    RunSeconds(row.Cooldown - 0.5f);
    EXPECT_FALSE(spawner.Unit()) << "not before its cooldown";
    EXPECT_EQ(Stock(GameParamType::Skins), skins + static_cast<float>(row.ResourceAmount)) << "paid once";
    RunSeconds(1.0f);
    const auto next = spawner.Unit();
    ASSERT_TRUE(next);
    EXPECT_NE(next, creature);
    EXPECT_LT(Apart(At(*next), spawnerAt), 0.3f);
}

// The rows differ in both amount and cooldown, so a spawner that ignored its record and used fixed
// values would fail at least one of them.
INSTANTIATE_TEST_SUITE_P(Records, CreatureTest,
                         testing::Values(CreatureCase{3, 20.0f}, CreatureCase{1, 5.0f}));

TEST_F(SpawnersTest, AHitCreatureShiesAwayAndStops) {
    auto& spawner = OpenSpawner<NeutralMobComponent>(CREATURE_TILE);
    const auto creature = spawner.Unit();
    ASSERT_TRUE(creature);
    // The facing is read before the hit, since the expected point is built from it: the spawner's
    // position moved half a unit along the player's forward direction.
    const glm::vec3 facing = TheGame()->Player()->View()->GetTransform()->Forward();
    const glm::vec3 shyPoint = PositionOf(*ObjectsOnTile(CREATURE_TILE).at(0)) + 0.5f * facing;
    creature->TakeDamage(DamageData(1, false));
    ASSERT_TRUE(creature->Alive());
    EXPECT_EQ(spawner.State(), Game::Scripts::UnitState::Moving);
    // RunUntil also returns when its limit runs out, so the state is checked again after it.
    RunUntil([&] { return spawner.State() == Game::Scripts::UnitState::Idle; }, 5.0f);
    EXPECT_EQ(spawner.State(), Game::Scripts::UnitState::Idle);
    // The tolerance is smaller than the step: a creature that never left the spawner's position
    // would be 0.5 away from the point and fail.
    EXPECT_LT(Apart(At(*creature), shyPoint), 0.35f) << "half a unit along the player's facing";
}

TEST_F(SpawnersTest, NightSpawnersBringTheirEnemiesAtNightfallWhoLeaveAtDaybreakOrWithThePlayer) {
    std::vector<NightEnemyComponent*> spawners;
    for (const int tile : {12, 13}) {
        spawners.push_back(&OpenSpawner<NightEnemyComponent>(tile));
        EXPECT_FALSE(spawners.back()->Unit()) << "nothing by day";
    }
    auto& cycle = *TheGame()->DayCycle;
    // Runs half a second past the cycle's duration, which is read anew at each call, and then
    // requires an enemy from every spawner. It has to be called by day, otherwise the run ends in
    // the wrong half of the cycle. Each new enemy is disarmed here, because one left armed could
    // kill the player and so empty the spawners early.
    const auto nightfall = [&] {
        RunSeconds(cycle.Duration() + 0.5f);
        for (auto* spawner : spawners) {
            const auto enemy = spawner->Unit();
            ASSERT_TRUE(enemy) << "an enemy per spawner at nightfall";
            Disarm(*enemy);
        }
    };
    nightfall();
    // The pointer is kept so that the later check asks about this very enemy and not about one
    // that might have replaced it.
    const auto first = spawners[0]->Unit();
    RunSeconds(cycle.Duration() - 1.0f);
    ASSERT_TRUE(first->Alive()) << "the night's enemy lives until daybreak";
    // Counted just before daybreak, so coins already on the ground do not matter. The 1.5 s that
    // follow carry the run from one second before the change to half a second after it.
    const size_t coins = CoinsLying();
    RunSeconds(1.5f);
    for (auto* spawner : spawners) {
        EXPECT_FALSE(spawner->Unit()) << "gone at daybreak";
    }
    EXPECT_EQ(CoinsLying(), coins) << "without reward";

    nightfall();
    const auto player = TheGame()->Player();
    Kill(*player);
    // Checked straight after the kill with no frame in between: the enemies have to go as part of
    // the player's death, not at some later update.
    for (auto* spawner : spawners) {
        EXPECT_FALSE(spawner->Unit()) << "gone with the player";
    }
    EXPECT_EQ(CoinsLying(), coins) << "without reward";
    RunSeconds(10.0f);
    ASSERT_TRUE(player->Alive());
    for (auto* spawner : spawners) {
        EXPECT_FALSE(spawner->Unit()) << "no return before the next nightfall";
    }
    // The rest of this night and the whole next day pass without them; the next nightfall brings them.
    RunSeconds(cycle.Duration() + 0.5f);
    // Makes sure the run ended by day, which the last call of nightfall needs. That call holds the
    // final check, an enemy at every spawner again.
    ASSERT_EQ(cycle.CurrentState(), DayTime::Day);
    for (auto* spawner : spawners) {
        EXPECT_FALSE(spawner->Unit()) << "none by day";
    }
    nightfall();
}

TEST_F(SpawnersTest, ThePlayersDeathTakesTheDayEnemyUntilItsCooldown) {
    auto& spawner = OpenSpawner<DayEnemyComponent>(DAY_ENEMY_TILE);
    const auto enemy = spawner.Unit();
    ASSERT_TRUE(enemy);
    Disarm(*enemy);
    const size_t coins = CoinsLying();
    Kill(*TheGame()->Player());
    EXPECT_FALSE(spawner.Unit());
    EXPECT_EQ(CoinsLying(), coins) << "without reward";
    // The wait counts from the player's death, since no time has run after it. Unlike the night
    // spawners, this one refills by its own cooldown: empty half a second before the end, filled
    // half a second after it.
    RunSeconds(spawner.Data().Cooldown - 0.5f);
    EXPECT_FALSE(spawner.Unit()) << "not before its cooldown";
    RunSeconds(1.0f);
    const auto next = spawner.Unit();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->Alive());
}

TEST_F(SpawnersTest, TheBlacksmithWalksToTheWorkbenchGrantsAFreeUpgradeAndStandsThereInTheNextRegion) {
    auto game = TheGame();
    // The flag must start unset, or the wait for it further down would end at once and prove
    // nothing about the walk.
    ASSERT_FALSE(game->Flags.Has(GameFlag::FreeToolUpgrade));
    OpenTileAtOnce(BLACKSMITH_TILE);
    RunSeconds(0.5f);
    auto smiths = SpawnersOn<Game::Scripts::NPCComponent>(BLACKSMITH_TILE);
    ASSERT_EQ(smiths.size(), 1u);
    // Half a second in, the blacksmith is still on its way: the flag for its appearance is already
    // set, while the one for its arrival is not.
    EXPECT_EQ(smiths[0]->State(), Game::Scripts::UnitState::Moving);
    EXPECT_TRUE(game->Flags.Has(GameFlag::BlacksmithNPCSpawned));
    EXPECT_FALSE(game->Flags.Has(GameFlag::BlacksmithNPCOpen)) << "not before it arrives";
    RunUntil([&] { return game->Flags.Has(GameFlag::FreeToolUpgrade); }, 20.0f);
    ASSERT_TRUE(game->Flags.Has(GameFlag::FreeToolUpgrade)) << "the next tool upgrade is free";
    EXPECT_TRUE(game->Flags.Has(GameFlag::BlacksmithNPCOpen));
    EXPECT_LT(Apart(PositionOf(*NpcOn(BLACKSMITH_TILE)), WorkbenchPoint()), 0.3f);
    EXPECT_FALSE(game->Flags.Has(GameFlag::InstructorNPCOpen)) << "the instructor was not met";

    // Cleared by hand, as if the upgrade had been used, so that the last check of this test can
    // tell whether region 2 grants the bonus again.
    game->Flags.Set(GameFlag::FreeToolUpgrade, false);
    PressN();
    ASSERT_EQ(game->CurrentData->Region(), 2);
    RunSeconds(0.5f);
    std::vector<NPCInteractableObject*> copies;
    // Every NPC view under the unit root is gathered. Only the blacksmith was met in region 1, so
    // a second view would mean that a character the player never met came along.
    for (auto* view :
         GameServices::Current().UnitRoot()->Owner()->GetComponentsInChildren<NPCInteractableObject>()) {
        copies.push_back(view);
    }
    ASSERT_EQ(copies.size(), 1u) << "one blacksmith, no instructor";
    EXPECT_EQ(copies[0]->NpcType, NPCType::Blacksmith);
    // WorkbenchPoint looks the station up at each call, so here it answers with the workbench of
    // region 2.
    EXPECT_LT(Apart(copies[0]->GetTransform()->Position(), WorkbenchPoint()), 0.3f);

    OpenTileAtOnce(NEXT_BLACKSMITH_TILE);
    RunSeconds(5.0f);
    const auto own = NpcOn(NEXT_BLACKSMITH_TILE);
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->View()->Owner()->ActiveSelf()) << "the map's own blacksmith stays hidden";
    EXPECT_FALSE(game->Flags.Has(GameFlag::FreeToolUpgrade)) << "no second bonus";
}

TEST_F(SpawnersTest, ALevelChangeLetsGoOfTheSpawnersCharactersAndOfThePlayersDeath) {
    auto& day = OpenSpawner<DayEnemyComponent>(DAY_ENEMY_TILE);
    OpenSpawner<NeutralMobComponent>(CREATURE_TILE);
    // A weak pointer, because a shared one would itself keep the enemy alive and the check that it
    // expired could never pass.
    const std::weak_ptr<UnitModel> enemy = day.Unit();
    ASSERT_FALSE(enemy.expired());
    // The listener is taken from the enemy's view while the enemy lives, so that its enter event
    // can be raised by hand after the region change. It is tested again before that use, as the
    // Ref may be empty by then.
    const Engine::Ref<Game::Scripts::CollisionListener> zone = enemy.lock()->View()->GetCollisionListener();
    ASSERT_TRUE(zone);
    PressN();
    ASSERT_EQ(TheGame()->CurrentData->Region(), 2);
    EXPECT_TRUE(enemy.expired()) << "the old region's enemy went with its group";
    // Its view went back to the pool; whatever next walks into its detection sphere reaches no old spawner.
    if (zone) {
        zone->OnEnter.Invoke(*zone->Owner()->GetComponent<Engine::SphereCollider>());
    }
    // The old region's spawners are gone: the player's death reaches none of them.
    Kill(*TheGame()->Player());
    RunSeconds(4.0f);
    EXPECT_TRUE(TheGame()->Player()->Alive());
}

TEST_F(SpawnersTest, ABlacksmithWithoutAWorkbenchViewStaysHiddenAndLeavesTheFlagForLater) {
    // The view is removed before the tile opens, because the blacksmith looks for its way to the
    // workbench as soon as it appears.
    Station(PointType::UpgradeTools).SetView(nullptr);
    OpenTileAtOnce(BLACKSMITH_TILE);
    RunSeconds(2.0f);
    const auto smith = NpcOn(BLACKSMITH_TILE);
    ASSERT_TRUE(smith);
    EXPECT_FALSE(smith->View()->Owner()->ActiveSelf());
    EXPECT_FALSE(TheGame()->Flags.Has(GameFlag::BlacksmithNPCSpawned));
    EXPECT_FALSE(TheGame()->Flags.Has(GameFlag::FreeToolUpgrade));
}

TEST_F(SpawnersTest, ATurretShootsTheEnemiesTheNightBrings) {
    TheGame()->AddResource(GameParamType::Wood, 200.0f);
    TheGame()->AddResource(GameParamType::Stone, 100.0f);
    TheGame()->AddResource(GameParamType::Iron, 40.0f);
    ASSERT_TRUE(OpenTileOnPad(3, 60.0f));
    ASSERT_TRUE(OpenTileOnPad(19, 60.0f));
    Game::Scripts::BasePointModel& turret = Station(PointType::Turret);
    ASSERT_TRUE(BuyStation(turret, 60.0f));
    auto& spawner = OpenSpawner<NightEnemyComponent>(12);
    RunSeconds(TheGame()->DayCycle->Duration() + 0.5f);
    const auto enemy = spawner.Unit();
    ASSERT_TRUE(enemy);
    const int full = enemy->Health()->CurrentHealth();
    enemy->SetPosition(turret.View()->GetTransform()->Position() + glm::vec3(3.0f, 0.0f, 0.0f));
    // The first hit ends the wait, and so does a death. In both cases the health is below the
    // value taken at the start, so the one check after it covers them.
    RunUntil([&] { return enemy->Health()->CurrentHealth() < full || !enemy->Alive(); }, 10.0f);
    EXPECT_LT(enemy->Health()->CurrentHealth(), full) << "the turret hit the night's enemy";
}

}  // namespace
