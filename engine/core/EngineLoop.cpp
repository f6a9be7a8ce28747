#include "engine/core/EngineLoop.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct HookEntry {
    int Id;
    EngineLoop::Phase Phase;
    EngineLoop::Hook Callback;
    int Order = 0;
    bool Removed = false;
};

struct LoopState {
    std::vector<HookEntry> Hooks;
    int NextId = 1;
    float FixedAccumulator = 0.0f;
};

LoopState& State() {
    static LoopState state;
    return state;
}

// More steps than this in one frame are dropped, so a long stall does not snowball.
constexpr int kMaxFixedStepsPerFrame = 8;

void RunHooks(EngineLoop::Phase phase) {
    auto& hooks = State().Hooks;
    // Index loop: a hook may add hooks (a system created in a hook installs its own).
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (!hooks[i].Removed && hooks[i].Phase == phase) {
            const int ran = hooks[i].Id;
            auto callback = hooks[i].Callback;
            callback();
            // A hook added with a lower order lands before this one and moves it on.
            while (i < hooks.size() && hooks[i].Id != ran) {
                ++i;
            }
        }
    }
}

}  // namespace

void EngineLoop::Frame(float unscaledDeltaTime) {
    Scene& scene = Scene::Active();
    Time::BeginFrame(unscaledDeltaTime);
    scene.RunPendingStarts();

    LoopState& state = State();
    state.FixedAccumulator += Time::DeltaTime();
    const float step = Time::FixedDeltaTime();
    int steps = 0;
    while (state.FixedAccumulator >= step && steps < kMaxFixedStepsPerFrame) {
        scene.RunFixedUpdates();
        RunHooks(Phase::FixedStep);
        state.FixedAccumulator -= step;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) {
        state.FixedAccumulator = std::min(state.FixedAccumulator, step);
    }

    RunHooks(Phase::PreUpdate);
    scene.RunUpdates();
    RunHooks(Phase::Update);
    scene.RunLateUpdates();
    RunHooks(Phase::LateUpdate);
    RunHooks(Phase::Render);
    scene.RunDelayedDestroys(Time::DeltaTime());
    RunHooks(Phase::EndOfFrame);
    scene.EndFrame();

    auto& hooks = state.Hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const HookEntry& h) { return h.Removed; }),
                hooks.end());
}

int EngineLoop::AddHook(Phase phase, Hook hook, int order) {
    LoopState& state = State();
    const int id = state.NextId++;
    // Kept sorted by order; equal orders keep the order of adding.
    auto& hooks = state.Hooks;
    const auto at = std::upper_bound(hooks.begin(), hooks.end(), order,
                                     [](int value, const HookEntry& entry) { return value < entry.Order; });
    hooks.insert(at, {id, phase, std::move(hook), order});
    return id;
}

void EngineLoop::RemoveHook(int id) {
    for (auto& hook : State().Hooks) {
        if (hook.Id == id) {
            hook.Removed = true;
        }
    }
}

void EngineLoop::Reset() {
    Scene::Active().Reset();
    RunHooks(Phase::Reset);
    State().FixedAccumulator = 0.0f;
    Time::Reset();
}

}  // namespace Engine
