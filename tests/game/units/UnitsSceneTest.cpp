// A small fight on a real navigation mesh, run headless through the engine loop: an enemy walks up to the
// player and the player's shot, fired by its attack clip, takes the player's weapon level off its health.
#include <gtest/gtest.h>

#include <memory>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "game/core/combat/HealthComponent.h"
#include "game/presentation/views/BulletView.h"
#include "game/session/GameData.h"
#include "game/session/GameModel.h"
#include "game/units/UnitContainer.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Model::Models;
using Testing::UnitsWorld;

TEST(UnitsSceneTest, EnemyWalksToThePlayerAndTheShotDealsTheWeaponLevel) {
    UnitsWorld world;
    ASSERT_TRUE(Engine::NavMesh::Build({Engine::NavBox{{0, -0.5f, 0}, {30, 1, 30}}}, {}));
    const auto game = Models::Add<GameModel>();
    ASSERT_NE(game, nullptr);
    game->CurrentData->GetParam(GameParamType::WeaponUpgradeLevel, true)->SetLevel(3);

    const auto player = game->PlayerContainer()->SpawnPlayer();
    player->SetPosition({0, 0, 0});
    player->SetState(UnitState::Idle);
    const auto enemy = game->CustomerContainer()->SpawnEnemy();
    enemy->SetPosition({8, 0, 8});
    Engine::NavMeshAgent* agent = enemy->View()->NavigationAgent();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(agent->IsOnNavMesh());
    agent->SetStoppingDistance(3.0f);
    ASSERT_TRUE(agent->SetDestination(player->Point()->Position()));

    auto frame = [&] {
        UnitsWorld::Run(1);
        game->PlayerContainer()->Update(1.0f / 60.0f);
        game->CustomerContainer()->Update(1.0f / 60.0f);
    };
    auto distance = [&] { return glm::distance(enemy->Point()->Position(), player->Point()->Position()); };
    for (int i = 0; i < 10 * 60 && distance() > 3.5f; ++i) {
        frame();
    }
    ASSERT_LE(distance(), 3.5f) << "the enemy should have walked up to the player";
    frame();
    EXPECT_EQ(player->Target().get(), enemy.get());
    EXPECT_TRUE(player->HasTarget()) << "within the player's attack range of 5";

    const int parked = GeneralTools::Pooling::Pool::GetPoolCount<BulletView>();
    player->LookAt(enemy->Point()->Position(), 0.0f);
    player->View()->PlayAnimation(UnitAnimationType::Attack);
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    EXPECT_EQ(enemy->Health()->CurrentHealth(), 7);
    EXPECT_EQ(GeneralTools::Pooling::Pool::GetPoolCount<BulletView>(), parked + 1)
        << "the spent bullet is parked";
}

}  // namespace
}  // namespace Game::Scripts
