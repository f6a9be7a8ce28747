// The turret of the running first region, played headless: bought with stock the test grants, it turns to
// an enemy the test spawns in its range, shoots it once per reload until it dies, and every muzzle flash
// is back in the pool 5 s later.
#include <gtest/gtest.h>

#include "framework/pooling/Pool.h"
#include "game/presentation/fx/MuzzleFX.h"
#include "game/presentation/views/points/TurretPointView.h"
#include "game/session/MapModel.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::BasePointModel;
using Game::Scripts::GameParamType;
using Game::Scripts::MuzzleFX;
using Game::Scripts::PointType;
using Game::Scripts::TileModel;
using Game::Scripts::TurretPointView;
using Game::Scripts::UnitState;
using GameSessionSupport::GameSession;

// The turret stands on tile 19, next to the campfire's tile 3.
constexpr int CAMPFIRE_TILE = 3;
constexpr int TURRET_TILE = 19;
constexpr float PAY_LIMIT = 60.0f;

class TurretShootsTest : public testing::Test, public GameSession {
protected:
    int ShownFlashes() const {
        return static_cast<int>(
            TheGame()->Map()->ViewTransform()->Owner()->GetComponentsInChildren<MuzzleFX>().size());
    }
};

TEST_F(TurretShootsTest, ABoughtTurretTurnsToAnEnemyInRangeAndShootsItDead) {
    StartGame();
    ASSERT_TRUE(Loaded());
    TheGame()->AddResource(GameParamType::Wood, 200.0f);
    TheGame()->AddResource(GameParamType::Stone, 100.0f);
    TheGame()->AddResource(GameParamType::Iron, 40.0f);
    ASSERT_TRUE(OpenTileOnPad(CAMPFIRE_TILE, PAY_LIMIT));
    ASSERT_TRUE(OpenTileOnPad(TURRET_TILE, PAY_LIMIT));
    BasePointModel& turret = Station(PointType::Turret);
    ASSERT_TRUE(BuyStation(turret, PAY_LIMIT));
    RunSeconds(1.0f);

    auto* view = dynamic_cast<TurretPointView*>(turret.View());
    ASSERT_NE(view, nullptr);
    const glm::quat facing = view->Tower()->Rotation();
    // An enemy off to the side of the barrel, well inside the range.
    const glm::vec3 at = view->GetTransform()->Position() + view->Tower()->Right() * 3.0f;
    auto enemy = TheGame()->CustomerContainer()->SpawnEnemy();
    ASSERT_TRUE(enemy);
    enemy->SetPosition(at);
    // Only the turret fires here: the enemy chooses no target and stands, the player holds its fire.
    enemy->RemoveTargetChanger();
    TheGame()->Player()->GetParam(GameParamType::AttackRange)->SetValue(0.0f);
    const float reload = turret.GetParam(GameParamType::RateOfFire)->Value();
    RunUntil([&] { return ShownFlashes() > 0; }, 5.0f);
    ASSERT_EQ(ShownFlashes(), 1) << "turned to the enemy and fired";
    EXPECT_NE(view->Tower()->Rotation(), facing);
    RunSeconds(reload * 1.5f);
    EXPECT_EQ(ShownFlashes(), 2) << "once per reload";

    RunUntil([&] { return enemy->State() == UnitState::Dead; }, 60.0f);
    EXPECT_EQ(enemy->State(), UnitState::Dead);
    RunSeconds(5.5f);
    EXPECT_EQ(ShownFlashes(), 0) << "every flash is back in the pool";
    EXPECT_GE(GeneralTools::Pooling::Pool::GetPoolCount<MuzzleFX>(), 2);
}

}  // namespace
