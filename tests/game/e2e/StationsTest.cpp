// Stations in the running first region, played headless: the campfire's tile is opened with cut wood and
// the campfire bought on its purchase pad; the turret is bought with granted stock; both survive a restart
// as built attack targets, and a campfire brought to 0 health comes back broken.
#include <gtest/gtest.h>

#include "game/core/combat/DamageData.h"
#include "game/core/combat/TargetContainer.h"
#include "game/presentation/fx/MuzzleFX.h"
#include "game/presentation/views/points/TowersPointView.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/health/HealthVisualComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::BasePointModel;
using Game::Scripts::BasePointState;
using Game::Scripts::DamageData;
using Game::Scripts::GameParamType;
using Game::Scripts::PointType;
using Game::Scripts::TargetContainer;
using Game::Scripts::TargetType;
using Game::Scripts::TileModel;
using GameSessionSupport::GameSession;

// The campfire stands on tile 3 (10 wood), the turret on tile 19 next to it.
constexpr int CAMPFIRE_TILE = 3;
constexpr int TURRET_TILE = 19;
constexpr float WALK_LIMIT = 20.0f;
constexpr float CUT_LIMIT = 240.0f;
constexpr float PAY_LIMIT = 60.0f;

class StationsTest : public testing::Test, public GameSession {
protected:
    static bool Registered(const BasePointModel& station) {
        for (const auto& target : TargetContainer::GetTargetsByType(TargetType::Buildings)) {
            if (target.get() == &station) {
                return true;
            }
        }
        return false;
    }

    void CutWood(float wanted) {
        float elapsed = 0.0f;
        while (Stock(GameParamType::Wood) < wanted && elapsed < CUT_LIMIT) {
            const auto tree = NearestStandingTree();
            ASSERT_TRUE(tree) << "no standing tree on the open tiles";
            ASSERT_TRUE(WalkTo(PositionOf(*tree), REACH, WALK_LIMIT));
            elapsed += RunUntil([&] { return !Standing(*tree); }, CUT_LIMIT) + WALK_LIMIT;
            RunSeconds(2.0f);
        }
        ASSERT_GE(Stock(GameParamType::Wood), wanted);
    }

    // Tile objects come 0.3 s after a paid tile opens.
    void OpenTile(int id) {
        ASSERT_TRUE(OpenTileOnPad(id, PAY_LIMIT));
        RunSeconds(0.5f);
    }
};

TEST_F(StationsTest, TheCampfireAndTheTurretAreBoughtAndComeBackBuiltAfterARestart) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // The camp's guards stand within the player's reach of tile 3's trees and would draw its gun.
    KillCampGuards(static_cast<int>(Camp().Guards().size()));
    BasePointModel& campfire = Station(PointType::Campfire);
    EXPECT_FALSE(StationShown(campfire)) << "a station shows once its tile is open";
    EXPECT_FALSE(campfire.Builded());

    CutWood(10.0f);
    OpenTile(CAMPFIRE_TILE);
    ASSERT_TRUE(StationShown(campfire));
    EXPECT_EQ(campfire.View()->PurchaseZone()->CostText(), "15<sprite name=Wood><br>") << "region 1 price";
    CutWood(15.0f);
    ASSERT_TRUE(BuyStation(campfire, PAY_LIMIT));
    EXPECT_EQ(campfire.Level(), 1);
    EXPECT_TRUE(campfire.View()->Body()->ActiveSelf());
    EXPECT_TRUE(Registered(campfire));

    // The turret's tile and the turret, with stock the test grants.
    TheGame()->AddResource(GameParamType::Wood, 200.0f);
    TheGame()->AddResource(GameParamType::Stone, 100.0f);
    TheGame()->AddResource(GameParamType::Iron, 40.0f);
    OpenTile(TURRET_TILE);
    BasePointModel& turret = Station(PointType::Turret);
    ASSERT_TRUE(StationShown(turret));
    ASSERT_TRUE(BuyStation(turret, PAY_LIMIT));
    EXPECT_TRUE(Registered(turret));

    // An enemy in the turret's range is turned to and shot until it dies; every muzzle flash is parked
    // again 5 s after its shot.
    const auto enemy = TheGame()->CustomerContainer()->SpawnEnemy();
    ASSERT_TRUE(enemy);
    // Walkable ground beside the turret, well within its range.
    const glm::vec3 turretAt = turret.Point()->Position();
    const glm::vec3 spot = turretAt + glm::vec3(0, 0, 3);
    enemy->SetPosition(spot);
    // It chooses no target and stands where it was put.
    enemy->RemoveTargetChanger();
    RunUntil([&] { return !enemy->Alive(); }, 30.0f);
    EXPECT_FALSE(enemy->Alive()) << "the turret kills an enemy standing in its range";
    RunSeconds(5.5f);
    EXPECT_GT(GeneralTools::Pooling::Pool::GetPoolCount<Game::Scripts::MuzzleFX>(), 0);

    // A hit lowers the turret's health and shows its bar.
    turret.TakeDamage(DamageData(5, false));
    const int turretHealth = turret.Health()->CurrentHealth();
    EXPECT_LT(turretHealth, turret.Health()->FullHealth());
    ASSERT_NE(turret.HealthVisual(), nullptr);
    ASSERT_NE(turret.HealthVisual()->Bar(), nullptr);
    EXPECT_TRUE(turret.HealthVisual()->Bar()->Owner()->ActiveSelf());
    // The campfire brought to 0 leaves the registry with its hit collider off.
    campfire.TakeDamage(DamageData(100, true));
    EXPECT_EQ(campfire.State(), BasePointState::Broken);
    EXPECT_FALSE(Registered(campfire));
    EXPECT_FALSE(campfire.View()->HitCollider()->Enabled());

    SaveAndRestart();
    ASSERT_TRUE(Loaded());
    BasePointModel& restoredTurret = Station(PointType::Turret);
    EXPECT_TRUE(restoredTurret.Builded());
    EXPECT_EQ(restoredTurret.Level(), 1);
    EXPECT_EQ(restoredTurret.Health()->CurrentHealth(), turretHealth);
    EXPECT_TRUE(Registered(restoredTurret));
    EXPECT_TRUE(restoredTurret.View()->Body()->ActiveSelf());
    BasePointModel& restoredCampfire = Station(PointType::Campfire);
    EXPECT_TRUE(restoredCampfire.Builded());
    EXPECT_EQ(restoredCampfire.State(), BasePointState::Broken) << "saved at 0 health";
    EXPECT_FALSE(Registered(restoredCampfire));
    EXPECT_FALSE(Registered(Station(PointType::Towers)));
}

TEST_F(StationsTest, ATowersGroupBoughtOnceBuildsAllItsTurrets) {
    StartGame();
    ASSERT_TRUE(Loaded());
    TheGame()->AddResource(GameParamType::Wood, 300.0f);
    TheGame()->AddResource(GameParamType::Stone, 100.0f);
    TheGame()->AddResource(GameParamType::Iron, 40.0f);
    // The towers stand on tile 9, reached through tile 7.
    ASSERT_TRUE(OpenTileOnPad(7, PAY_LIMIT));
    ASSERT_TRUE(OpenTileOnPad(9, PAY_LIMIT));
    BasePointModel& towers = Station(PointType::Towers);
    ASSERT_TRUE(BuyStation(towers, PAY_LIMIT));
    RunSeconds(0.5f);
    auto* view = dynamic_cast<Game::Scripts::TowersPointView*>(towers.View());
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->Towers().empty());
    for (const auto& tower : view->Towers()) {
        ASSERT_NE(tower.Get(), nullptr);
        const auto model = tower->Model();
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->Builded()) << "turret " << model->ID();
        EXPECT_GE(model->ID(), 1000) << "a group's turret id";
    }
    EXPECT_FALSE(Registered(towers));
}

TEST_F(StationsTest, AHalfPaidStationAsksItsFullPriceAfterARestart) {
    StartGame();
    ASSERT_TRUE(Loaded());
    CutWood(10.0f);
    OpenTile(CAMPFIRE_TILE);
    BasePointModel& campfire = Station(PointType::Campfire);
    CutWood(5.0f);
    const glm::vec3 from = Player();
    ASSERT_TRUE(WalkTo(PurchasePadPosition(campfire), 0.3f, WALK_LIMIT));
    RunUntil([&] { return Stock(GameParamType::Wood) < 1.0f; }, PAY_LIMIT);
    ASSERT_TRUE(WalkTo(from, 0.5f, WALK_LIMIT));
    RunSeconds(2.0f);
    ASSERT_FALSE(campfire.Builded());
    EXPECT_NE(campfire.View()->PurchaseZone()->CostText(), "15<sprite name=Wood><br>") << "partly paid";

    SaveAndRestart();
    ASSERT_TRUE(Loaded());
    BasePointModel& restored = Station(PointType::Campfire);
    EXPECT_FALSE(restored.Builded());
    EXPECT_EQ(restored.View()->PurchaseZone()->CostText(), "15<sprite name=Wood><br>");
}

}  // namespace
