#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tools/autoplay/GameSession.h"

namespace {

// Ten minutes of region 1 played headless by the scripted player (cutting, mining, paying tiles in), each
// frame also drawn through the null renderer as `frontier --headless` does. The figure that matters is
// how many times faster than real time the game runs: "speedup" = game seconds / wall seconds.
constexpr float GAME_SECONDS = 600.0f;

class RenderedSession : public GameSessionSupport::GameSession {
public:
    Engine::NullRenderer Renderer;
};

void BM_RegionOneTenMinutes(benchmark::State& state) {
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    for (auto _ : state) {
        RenderedSession session;
        session.StartGame();
        const auto start = std::chrono::steady_clock::now();
        session.OnFrame = [&session] { Engine::RenderSystem::Render(session.Renderer); };
        session.PlayFor(GAME_SECONDS);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["game_s"] = session.Seconds();
        state.counters["speedup"] = session.Seconds() / wall;
        state.counters["tiles_open"] = static_cast<double>(session.OpenTiles());
    }
}
BENCHMARK(BM_RegionOneTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
