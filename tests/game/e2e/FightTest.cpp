// The fight in the running first region, played headless: the player standing still shoots camp guards
// the test brings out beside it, they shoot back from where they stand and each fallen guard drops a coin
// that the player walks over and banks; an enemy that goes for buildings walks the nav mesh to the bought
// campfire and attacks it; the fallen player costs the stations half their health and stands again at the
// spawn point 3 s later, short of a share of its stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "framework/model/Models.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/MapView.h"
#include "game/session/CoinContainer.h"
#include "game/session/MapModel.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::BasePointModel;
using Game::Scripts::CoinContainer;
using Game::Scripts::DamageData;
using Game::Scripts::GameParamType;
using Game::Scripts::GameServices;
using Game::Scripts::PointType;
using Game::Scripts::TargetType;
using Game::Scripts::UnitModel;
using Game::Scripts::UnitState;
using Game::Scripts::UnitType;
using GameSessionSupport::GameSession;

// The campfire stands on tile 3 (10 wood), next to the open tiles 0 and 1.
constexpr int CAMPFIRE_TILE = 3;
constexpr float PAY_LIMIT = 60.0f;

class FightTest : public testing::Test, public GameSession {
protected:
    // A camp guard as the camp brings it out: it holds its position.
    static std::shared_ptr<UnitModel> Guard(const glm::vec3& at) {
        auto guard = TheGame()->CustomerContainer()->SpawnEnemyModel();
        auto* view = Engine::Templates::Instantiate("Units/EnemyDefender", GameServices::Current().UnitRoot())
                         ->GetComponent<Game::Scripts::UnitView>();
        view->Init();
        guard->SetView(view);
        guard->Init(UnitType::EnemyDefender, 1);
        guard->HoldPosition = true;
        guard->StartUnit();
        guard->SetPosition(at);
        return guard;
    }

    static glm::vec3 PositionOf(const UnitModel& unit) { return unit.Point()->Position(); }

    static glm::vec3 SpawnPoint() { return Map()->View()->PlayerSpawnPoint()->Position(); }

    static float Flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }

    BasePointModel& BuyCampfire() {
        TheGame()->AddResource(GameParamType::Wood, 100.0f);
        EXPECT_TRUE(OpenTileOnPad(CAMPFIRE_TILE, PAY_LIMIT));
        BasePointModel& campfire = Station(PointType::Campfire);
        EXPECT_TRUE(BuyStation(campfire, PAY_LIMIT));
        RunSeconds(1.0f);
        return campfire;
    }
};

TEST_F(FightTest, ThePlayerStandingStillShootsGuardsThatShootBackAndBanksTheirCoins) {
    StartGame();
    ASSERT_TRUE(Loaded());
    const auto player = TheGame()->Player();
    const glm::vec3 at = Player();
    std::vector<std::shared_ptr<UnitModel>> guards{Guard(at + glm::vec3(3.5f, 0, 0)),
                                                   Guard(at + glm::vec3(0, 0, -3.5f))};
    std::vector<glm::vec3> stands;
    for (const auto& guard : guards) {
        stands.push_back(PositionOf(*guard));
        ASSERT_LT(Flat(stands.back(), at), 4.5f) << "the guard stands on the mesh beside the player";
    }
    // The spawn heals the player faster than two guards hurt it: count the hits it takes.
    int hits = 0;
    const auto hitHook =
        player->Health()->HealthChanged.Add([&hits](int, int change) { hits += change < 0; });
    float drift = 0.0f;
    RunUntil(
        [&] {
            for (size_t i = 0; i < guards.size(); ++i) {
                if (guards[i]->Alive()) {
                    drift = std::max(drift, Flat(PositionOf(*guards[i]), stands[i]));
                }
            }
            return !guards[0]->Alive() && !guards[1]->Alive();
        },
        40.0f);
    player->Health()->HealthChanged.Remove(hitHook);
    ASSERT_FALSE(guards[0]->Alive());
    ASSERT_FALSE(guards[1]->Alive());
    EXPECT_TRUE(player->Alive());
    EXPECT_GT(hits, 0) << "the guards shot back";
    EXPECT_LT(Flat(Player(), at), 0.05f) << "the player stood still";
    EXPECT_LT(drift, 0.05f) << "the guards held their position";

    const auto coins = GeneralTools::Model::Models::Get<CoinContainer>();
    ASSERT_EQ(coins->Coins().size(), 2u) << "one coin per fallen guard";
    const float money = Stock(GameParamType::Soft);
    RunSeconds(1.0f);
    ASSERT_TRUE(WalkTo(coins->Coins().front()->View()->GetTransform()->Position(), 0.2f, 10.0f));
    RunUntil([&] { return Stock(GameParamType::Soft) >= money + 2.0f; }, 10.0f);
    EXPECT_EQ(Stock(GameParamType::Soft), money + 2.0f) << "walking over one pulls the other in";
    EXPECT_TRUE(coins->Coins().empty());
}

TEST_F(FightTest, AnEnemyGoingForBuildingsWalksTheMeshToTheCampfireAndAttacksIt) {
    StartGame();
    ASSERT_TRUE(Loaded());
    BasePointModel& campfire = BuyCampfire();
    // The player holds its fire.
    TheGame()->Player()->GetParam(GameParamType::AttackRange)->SetValue(0.0f);
    const glm::vec3 station = campfire.Point()->Position();
    auto enemy = TheGame()->CustomerContainer()->SpawnEnemy();
    enemy->View()->SetPriorityTarget(TargetType::Buildings);
    const float range = enemy->GetParam(GameParamType::AttackRange)->Value();
    // The first point of the open tiles out of the enemy's reach of the campfire.
    for (const glm::vec3& candidate :
         {glm::vec3(5, 0, 1.5f), glm::vec3(-1.5f, 0, 1.8f), glm::vec3(4, 0, 1)}) {
        enemy->SetPosition(candidate);
        if (Flat(PositionOf(*enemy), candidate) < 0.3f && Flat(candidate, station) > range + 1.0f) {
            break;
        }
    }
    const float start = Flat(PositionOf(*enemy), station);
    ASSERT_GT(start, range + 1.0f) << "out of reach at first";
    const int full = campfire.Health()->CurrentHealth();

    RunUntil([&] { return campfire.Health()->CurrentHealth() < full; }, 30.0f);
    EXPECT_LT(campfire.Health()->CurrentHealth(), full);
    EXPECT_EQ(enemy->Target().get(), &campfire);
    EXPECT_LE(Flat(PositionOf(*enemy), station), range + 0.5f) << "walked into reach";
}

TEST_F(FightTest, TheFallenPlayerCostsStationsHalfTheirHealthAndStandsAtTheSpawnThreeSecondsLater) {
    StartGame();
    ASSERT_TRUE(Loaded());
    BasePointModel& campfire = BuyCampfire();
    const int stationHealth = campfire.Health()->FullHealth();
    ASSERT_EQ(campfire.Health()->CurrentHealth(), stationHealth);
    // Off the campfire's pad, whose repair would take the wood, clear of the trees and away from the spawn
    // point; the stock is set once there and the wood still flying has landed, so no swing adds to it.
    ASSERT_TRUE(WalkTo(SpawnPoint() + glm::vec3(0.0f, 0.0f, 1.5f), 0.3f, 10.0f));
    RunSeconds(2.0f);
    ASSERT_GT(Flat(Player(), SpawnPoint()), 1.0f);
    TheGame()->SpendResource(GameParamType::Wood, Stock(GameParamType::Wood));
    TheGame()->AddResource(GameParamType::Wood, 33.0f);
    ASSERT_EQ(Stock(GameParamType::Wood), 33.0f);

    const auto player = TheGame()->Player();
    player->TakeDamage(DamageData(player->Health()->CurrentHealth(), false));
    ASSERT_EQ(player->State(), UnitState::Dead);
    EXPECT_EQ(campfire.Health()->CurrentHealth(), stationHealth - stationHealth / 2);
    const float died = Seconds();
    RunSeconds(2.5f);
    player->TakeDamage(DamageData(5, false));
    EXPECT_EQ(player->State(), UnitState::Dead);
    EXPECT_EQ(campfire.Health()->CurrentHealth(), stationHealth - stationHealth / 2) << "hit once";

    RunUntil([&] { return player->Alive(); }, 1.0f);
    ASSERT_TRUE(player->Alive());
    EXPECT_NEAR(Seconds() - died, 3.0f, 1.5f * FRAME);
    EXPECT_EQ(player->State(), UnitState::Idle);
    EXPECT_TRUE(player->Health()->IsFull());
    EXPECT_LT(Flat(Player(), SpawnPoint()), 0.05f);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Wood), 26.4f) << "20 % of 33, above the minimum 5";
    EXPECT_EQ(Stock(GameParamType::Stone), 0.0f);

    ASSERT_TRUE(WalkTo(campfire.Point()->Position(), 2.0f, 10.0f)) << "input is on again";
    RunSeconds(4.0f);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Wood), 26.4f) << "one respawn, one loss";
}

}  // namespace
