#include "game/session/GameScene.h"

#include "engine/assets/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/RenderSettings.h"
#include "game/session/MainGame.h"
#include "game/units/CharacterLayers.h"

namespace Game::Scripts {

namespace {

// The haze matches the sky, so the far side of the map fades into it instead of ending at an edge.
constexpr unsigned SKY_COLOR = 0xBFE3F2;
constexpr unsigned AMBIENT_COLOR = 0x6E7F99;
constexpr float FOG_START = 30.0f;
constexpr float FOG_END = 80.0f;

void ApplyRenderSettings() {
    Engine::RenderSettings::SetAmbientLight(Engine::Color::FromHex(AMBIENT_COLOR));
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogColor(Engine::Color::FromHex(SKY_COLOR));
    Engine::RenderSettings::SetFogDistances(FOG_START, FOG_END);
}

}  // namespace

void GameScene::Build() {
    ApplyRenderSettings();
    // Which character layers touch which: detection spheres and bullets must not meet one another.
    CharacterLayers::ApplyCollisionMatrix();
    MainGame::CreateSceneRoot();
    // The screen UI: the window registry's root with the scene's windows, the loading window among them.
    Engine::Templates::Instantiate("UI/GameUI", nullptr);
    Engine::Templates::Instantiate("Scene/Environment", nullptr);
    Engine::Templates::Instantiate("Scene/GameCamera", nullptr);
    Engine::Templates::Instantiate("Scene/GameSounds", nullptr);
}

}  // namespace Game::Scripts
