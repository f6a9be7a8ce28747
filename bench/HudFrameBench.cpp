#include <benchmark/benchmark.h>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/ui/GameUI.h"
#include "game/core/enums/GameParamType.h"
#include "game/presentation/overlays/PopupValueContainer.h"
#include "game/presentation/overlays/ResourceBubblesContainer.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::BubbleTypes;
using Game::Scripts::GameParamType;
using Game::Scripts::PopupValueContainer;
using Game::Scripts::ResourceBubblesContainer;

constexpr int POPUPS = 20;
constexpr int ICONS = 30;
// Icons per burst: the HUD's setups send at most 10.
constexpr int BURST = 10;
// A popup lives a second and an icon 0.6 s after its start delay: new ones come as the old ones go.
constexpr int POPUP_FRAMES = 60;
constexpr int ICON_FRAMES = 36;

// One drawn 60 fps frame of region 1 with the HUD open, 20 resource popups over the world and 30 icons
// flying to the HUD, through the null renderer: the game's frame, the UI layout and the quads.
void BM_HudFrameWithOverlays(benchmark::State& state) {
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    GameSessionSupport::GameSession session;
    session.StartGame();
    Engine::NullRenderer renderer;
    auto* popups = GeneralTools::UI::GameUI::Get<PopupValueContainer>();
    auto* bubbles = GeneralTools::UI::GameUI::Get<ResourceBubblesContainer>();
    if (popups == nullptr || bubbles == nullptr) {
        state.SkipWithError("no overlay containers");
        return;
    }
    const glm::vec3 player = GameSessionSupport::GameSession::Player();
    int frame = 0;
    for (auto _ : state) {
        if (frame % POPUP_FRAMES == 0) {
            for (int i = 0; i < POPUPS; ++i) {
                popups->ShowResource(GameParamType::Wood, i + 1, player + glm::vec3(0.1f * i, 0.9f, 0.0f));
            }
        }
        if (frame % ICON_FRAMES == 0) {
            for (int i = 0; i < ICONS / BURST; ++i) {
                bubbles->Show(BubbleTypes::Experience, static_cast<float>(BURST), glm::vec2(640.0f, 360.0f));
            }
        }
        ++frame;
        Engine::EngineLoop::Frame(1.0f / 60.0f);
        Engine::RenderSystem::Render(renderer);
    }
    state.counters["icons_in_flight"] = static_cast<double>(bubbles->Bubbles().size());
}
BENCHMARK(BM_HudFrameWithOverlays)->Unit(benchmark::kMillisecond);

}  // namespace
