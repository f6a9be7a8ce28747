#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tools/autoplay/GameSession.h"

namespace {

// Ten minutes of region 1 played headless by the scripted player (cutting, mining, paying tiles in). The
// figure that matters is how many times faster than real time the game runs: "speedup" = game seconds /
// wall seconds. The first benchmark runs the game alone; the second also draws every frame through the
// null renderer (culling, matrices, UI layout and text), as `frontier --headless` does.
constexpr float GAME_SECONDS = 600.0f;

void PlayTenMinutes(benchmark::State& state, bool draw) {
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    for (auto _ : state) {
        GameSessionSupport::GameSession session;
        Engine::NullRenderer renderer;
        session.StartGame();
        if (draw) {
            session.OnFrame = [&renderer] { Engine::RenderSystem::Render(renderer); };
        }
        const auto start = std::chrono::steady_clock::now();
        const float startSeconds = session.Seconds();
        session.PlayFor(GAME_SECONDS);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double played = session.Seconds() - startSeconds;
        state.counters["game_s"] = played;
        state.counters["speedup"] = played / wall;
        state.counters["tiles_open"] = static_cast<double>(session.OpenTiles());
    }
}

void BM_RegionOneTenMinutes(benchmark::State& state) {
    PlayTenMinutes(state, false);
}
BENCHMARK(BM_RegionOneTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RegionOneTenMinutesDrawn(benchmark::State& state) {
    PlayTenMinutes(state, true);
}
BENCHMARK(BM_RegionOneTenMinutesDrawn)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
