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
    ASSERT_TRUE(enemy->View()->NavigationAgent()->IsOnNavMesh());
    const int full = enemy->Health()->CurrentHealth();

    auto frame = [&] {
        UnitsWorld::Run(1);
        game->PlayerContainer()->Update(1.0f / 60.0f);
        game->CustomerContainer()->Update(1.0f / 60.0f);
    };
    auto distance = [&] { return glm::distance(enemy->Point()->Position(), player->Point()->Position()); };
    // The enemy walks up by itself; the idle player shoots it as soon as it is within reach.
    for (int i = 0; i < 10 * 60 && enemy->Health()->CurrentHealth() == full; ++i) {
        frame();
    }
    EXPECT_EQ(enemy->Health()->CurrentHealth(), full - 3) << "one bullet of weapon level 3";
    EXPECT_LE(distance(), player->GetParam(GameParamType::AttackRange)->Value() + 0.5f);
    EXPECT_EQ(player->Target().get(), enemy.get());
    for (int i = 0; i < 5 * 60 && distance() > enemy->GetParam(GameParamType::AttackRange)->Value(); ++i) {
        frame();
    }
    EXPECT_LE(distance(), enemy->GetParam(GameParamType::AttackRange)->Value() + 0.1f)
        << "the enemy walked into its own reach and stopped there";
}

}  // namespace
}  // namespace Game::Scripts
