/*
 * Keeps the started routines in one list and drives them from the engine's update. Start runs a
 * routine up to its first wait; Update then goes through the list, ends what was cancelled and
 * resumes what is due. Ended routines are only marked at first, and are removed once no Start or
 * Update is still running.
 */
#include "engine/async/Routines.h"

#include <algorithm>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Clocks add up float frame times; a wake time this close counts as reached.
constexpr double WAKE_EPSILON = 1e-6;

// Depth counts the Start and Update calls in progress, which nest when a routine starts another.
// The states are held by pointer so that their addresses stay the same while the list grows.
struct Scheduler {
    std::vector<std::unique_ptr<RoutineState>> Routines;
    int Depth = 0;
    bool Installed = false;

    ~Scheduler() { DestroyAll(); }

    void DestroyAll() {
        // Moved out first: destroying a frame may start or end other routines.
        auto routines = std::move(Routines);
        Routines.clear();
        for (auto& routine : routines) {
            if (routine->Root) {
                // The handle is cleared before the frame is destroyed, so it cannot be destroyed
                // twice.
                std::exchange(routine->Root, {}).destroy();
            }
        }
    }
};

Scheduler& Instance() {
    static Scheduler scheduler;
    return scheduler;
}

void EnsureInstalled() {
    Scheduler& scheduler = Instance();
    if (!scheduler.Installed) {
        scheduler.Installed = true;
        EngineLoop::AddHook(EngineLoop::Phase::Update, [] { Routines::Update(); });
        EngineLoop::AddHook(EngineLoop::Phase::Reset, [] { Routines::Reset(); });
    }
}

bool Cancelled(const RoutineState& routine) {
    if (routine.Token.IsCancelled()) {
        return true;
    }
    return std::any_of(routine.Owners.begin(), routine.Owners.end(),
                       [](const std::weak_ptr<const Object>& owner) {
                           // An owner that has been freed counts as destroyed. A routine without
                           // owners stops only through its token.
                           const auto object = owner.lock();
                           return !object || object->IsDestroyed();
                       });
}

bool Due(const RoutineState& routine) {
    switch (routine.Waiting) {
        case RoutineState::Wait::None:
            return false;
        case RoutineState::Wait::Frame:
            // A routine that waited in frame 10 is due from frame 11, however often it is checked
            // within frame 10.
            return Time::FrameCount() > routine.Frame;
        case RoutineState::Wait::ScaledTime:
            return Time::TimeSinceStart() + WAKE_EPSILON >= routine.WakeAt;
        case RoutineState::Wait::RealTime:
            return Time::UnscaledTimeSinceStart() + WAKE_EPSILON >= routine.WakeAt;
    }
    return false;
}

void End(RoutineState& routine) {
    // Marked first, so code run by the frame's destructors already finds the routine ended.
    routine.Finished = true;
    if (routine.Root) {
        std::exchange(routine.Root, {}).destroy();
    }
}

// Resumes the routine where it waits; ends it when it has run to its end.
void Run(RoutineState& routine) {
    // Both fields are cleared before resuming, because the coroutine's next wait fills them in
    // again during the call.
    const auto resume = std::exchange(routine.Resume, {});
    routine.Waiting = RoutineState::Wait::None;
    resume.resume();
    if (!routine.Root.done()) {
        return;
    }
    // Only the root's error arrives here; that of an awaited task is rethrown in the routine
    // awaiting it.
    if (const auto error = routine.Root.promise().Error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("A routine failed: {0}", e.what());
        } catch (...) {
            Log::Error("A routine failed");
        }
    }
    End(routine);
}

// Called only at depth 0: erasing earlier would shift the entries Update is walking over and free
// a state that Run still uses.
void Compact() {
    auto& routines = Instance().Routines;
    std::erase_if(routines, [](const std::unique_ptr<RoutineState>& routine) { return routine->Finished; });
}

}  // namespace

void Routines::Start(Task task, CancelToken token) {
    Start(std::move(task), nullptr, std::move(token));
}

void Routines::Start(Task task, const Object* owner, CancelToken token) {
    EnsureInstalled();
    if (token.IsCancelled() || (owner != nullptr && owner->IsDestroyed())) {
        return;  // the task is destroyed unstarted
    }
    const Task::Handle root = task.Release();
    if (!root) {
        return;
    }
    auto state = std::make_unique<RoutineState>();
    state->Root = root;
    state->Resume = root;
    state->Token = std::move(token);
    if (owner != nullptr) {
        state->Owners.push_back(owner->weak_from_this());
    }
    // Set before the first run, since a timer wait finds its state through the promise and would
    // not suspend without it.
    root.promise().Routine = state.get();
    RoutineState& routine = *state;
    Scheduler& scheduler = Instance();
    scheduler.Routines.push_back(std::move(state));
    ++scheduler.Depth;
    Run(routine);
    if (--scheduler.Depth == 0) {
        Compact();
    }
}

void Routines::Update() {
    Scheduler& scheduler = Instance();
    ++scheduler.Depth;
    // Routines started while resuming others wait for the next update.
    const size_t count = scheduler.Routines.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index each time, as a resumed routine may start others and make the vector
        // reallocate.
        RoutineState& routine = *scheduler.Routines[i];
        if (routine.Finished) {
            continue;
        }
        if (Cancelled(routine)) {
            End(routine);
        } else if (Due(routine)) {
            Run(routine);
        }
    }
    if (--scheduler.Depth == 0) {
        Compact();
    }
}

int Routines::Count() {
    // Ended routines can still be in the list until it is compacted, so its size would be too
    // high.
    const auto& routines = Instance().Routines;
    return static_cast<int>(
        std::count_if(routines.begin(), routines.end(),
                      [](const std::unique_ptr<RoutineState>& r) { return !r->Finished; }));
}

void Routines::Reset() {
    Instance().DestroyAll();
}

}  // namespace Engine
