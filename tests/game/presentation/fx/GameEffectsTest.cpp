/*
 * Shows effects through a started game and checks where they appear, how they look and when they
 * return to the pool. The game places each effect under the map's view, so the tests search there
 * for it. Time passes only through the map's updates, which take an effect away after about five
 * seconds and so raise the pool's count for its type.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/fx/MoneyFX.h"
#include "game/presentation/fx/MuzzleFX.h"
#include "game/presentation/fx/TextFX.h"
#include "game/presentation/fx/ToolHitFX.h"
#include "game/presentation/views/MapView.h"
#include "game/session/GameModel.h"
#include "game/session/MapModel.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Model::Models;
using GeneralTools::Pooling::Pool;

// The game's finished effect templates shown by a started game model on a placed map.
class GameEffectsTest : public ::testing::Test {
protected:
    // The map gets its view before the game starts, because shown effects are looked for under
    // that view. The pool is set up before both.
    GameEffectsTest() {
        Pool::Init();
        _map = Models::Add<MapModel>();
        _map->SetView(Engine::SceneObject::Create("Map")->AddComponent<MapView>());
        _game = Models::Add<GameModel>();
        _game->Start();
    }

    // Declared first, so it exists before the constructor body adds the models and is destroyed
    // after the two pointers below are released.
    Testing::UnitsWorld _world;
    std::shared_ptr<MapModel> _map;
    std::shared_ptr<GameModel> _game;
};

TEST_F(GameEffectsTest, ToolHitsShowTheChipsOfTheResourceHit) {
    for (const GameParamType resource : {GameParamType::Stone, GameParamType::Wood, GameParamType::Iron}) {
        GameServices::Current().ShowToolHitFx(resource, {1, 2, 3});
    }
    // The children come back in the order they were shown, which is what lets the checks below go
    // by index.
    const auto shown = _map->ViewTransform()->Owner()->GetComponentsInChildren<ToolHitFX>();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->ResourceType, GameParamType::Stone);
    EXPECT_EQ(shown[1]->ResourceType, GameParamType::Wood);
    EXPECT_EQ(shown[2]->ResourceType, GameParamType::Iron);
    EXPECT_EQ(shown[0]->GetTransform()->Position(), glm::vec3(1, 2, 3));
}

TEST_F(GameEffectsTest, AMuzzleFlashTakesTheMuzzleRotationAndScaleAndIsBackInThePoolFiveSecondsLater) {
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    GameServices::Current().ShowMuzzleFx({0, 1, 0}, turned, 3.0f);
    auto* flash = _map->ViewTransform()->Owner()->GetComponentInChildren<MuzzleFX>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetTransform()->LocalScale(), glm::vec3(3.0f));
    // The dot product of two unit quaternions is 1 when they are equal, so one number checks the
    // whole rotation within rounding.
    EXPECT_NEAR(glm::dot(flash->GetTransform()->Rotation(), turned), 1.0f, 1e-5f);
    auto* particles = flash->Owner()->GetComponentInChildren<Engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->IsPlaying()) << "the flash plays as soon as it is shown";

    // Just short of the five seconds, so nothing has come back yet. The next 0.2 makes 5.1 and
    // returns the flash.
    _map->Update(4.9f);
    EXPECT_EQ(Pool::GetPoolCount<MuzzleFX>(), 0);
    _map->Update(0.2f);
    EXPECT_EQ(Pool::GetPoolCount<MuzzleFX>(), 1);

    // The pool hands out the same object, so the old pointer still shows the result. The scale has
    // to be set and not multiplied: 3 times 1 would leave the flash at 3.
    GameServices::Current().ShowMuzzleFx({0, 1, 0}, turned, 1.0f);
    EXPECT_EQ(flash->GetTransform()->LocalScale(), glm::vec3(1.0f))
        << "a reused flash starts at its own size";
    EXPECT_TRUE(particles->IsPlaying()) << "and plays again";
}

TEST_F(GameEffectsTest, AMoneyBurstComesWithItsAmountAndEachIsRemovedOnItsOwn) {
    // One call shows two effects, the burst and a separate text with the amount, and each has its
    // own place in the pool.
    auto* money = _game->ShowFxWithText<MoneyFX>("+25", {2, 0, 0});
    ASSERT_NE(money, nullptr);
    auto* label = _map->ViewTransform()->Owner()->GetComponentInChildren<TextFX>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "+25");
    EXPECT_EQ(label->GetTransform()->Position(), glm::vec3(2, 0, 0));

    _map->Update(4.9f);
    // Both effects are past their time at 5.1 seconds, but one update removes only one of them.
    // The text has to wait for the update after it.
    _map->Update(0.2f);
    EXPECT_EQ(Pool::GetPoolCount<MoneyFX>(), 1);
    EXPECT_EQ(Pool::GetPoolCount<TextFX>(), 0) << "one removal per effect";
    _map->Update(0.2f);
    EXPECT_EQ(Pool::GetPoolCount<TextFX>(), 1);
}

}  // namespace
}  // namespace Game::Scripts
