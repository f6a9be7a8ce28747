#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/session/GameScene.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The CPU time of this thread: on a machine shared with other work the wall time of a frame also holds
// the time the thread waited for a core.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// One start-up of the game as `frontier --headless` runs it: the scene is built, then every 60 fps frame is
// the engine's frame and a draw through the null renderer, until loading has ended (the frame that places
// the map and opens the HUD is the last loader frame). The figure that matters is the longest of those
// frames against the 16 ms budget; each repetition is a fresh start-up, in a row in one process.
void BM_LoaderFrames(benchmark::State& state) {
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    for (auto _ : state) {
        GameSessionSupport::GameSession session;
        Engine::NullRenderer renderer;
        Engine::Input::Current().Reset();
        const auto buildStart = Clock::now();
        Game::Scripts::GameScene::Build();
        const double build = Milliseconds(Clock::now() - buildStart);
        double longest = 0.0;
        double longestCpu = 0.0;
        int longestFrame = 0;
        int frames = 0;
        while (!session.Loaded() && frames < 600) {
            const auto start = Clock::now();
            const double startCpu = ThreadCpuMilliseconds();
            session.Frame();
            Engine::RenderSystem::Render(renderer);
            const double frame = Milliseconds(Clock::now() - start);
            longestCpu = std::max(longestCpu, ThreadCpuMilliseconds() - startCpu);
            if (frame > longest) {
                longest = frame;
                longestFrame = frames;
            }
            ++frames;
        }
        // The first frame of play draws the map and the HUD for the first time: shown beside the loader's.
        const auto playStart = Clock::now();
        session.Frame();
        Engine::RenderSystem::Render(renderer);
        state.counters["first_play_frame_ms"] = Milliseconds(Clock::now() - playStart);
        state.counters["longest_frame_ms"] = longest;
        state.counters["longest_frame_cpu_ms"] = longestCpu;
        state.counters["longest_frame_index"] = longestFrame;
        state.counters["loader_frames"] = frames;
        state.counters["scene_build_ms"] = build;
        if (!session.Loaded()) {
            state.SkipWithError("loading did not end");
        }
    }
}
BENCHMARK(BM_LoaderFrames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ComputeStatistics("max", [](const std::vector<double>& values) {
        return *std::max_element(values.begin(), values.end());
    });

}  // namespace
