#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"

namespace Engine {

class Object;

// What a routine waits for, and who may stop it. Internal to the scheduler and the awaitables.
struct RoutineState {
    enum class Wait { None, Frame, ScaledTime, RealTime };

    Task::Handle Root;
    std::coroutine_handle<> Resume;  // the innermost coroutine that waits
    Wait Waiting = Wait::None;
    uint64_t Frame = 0;   // WaitFrame: the frame it waited in
    double WakeAt = 0.0;  // time waits: seconds on the scaled or the real clock
    CancelToken Token;
    std::vector<std::weak_ptr<const Object>> Owners;
    bool Finished = false;
};

// Runs routines on the main thread. Each engine frame, in the Update hooks (after the behaviours'
// Update), every routine whose wait is over is resumed once, in start order; a routine whose token was
// cancelled or whose owner object was destroyed is dropped instead: its coroutine frames are destroyed, so
// its locals' destructors run and nothing leaks. An exception that leaves a routine is logged as an error
// and ends that routine only.
class Routines {
public:
    // Runs the routine now until its first wait.
    static void Start(Task task, CancelToken token = {});
    // The same; the routine also stops when the owner (a scene object or component) is destroyed.
    static void Start(Task task, const Object* owner, CancelToken token = {});

    // Routines started and not yet ended.
    static int Count();
    // Destroys every routine without resuming it; for tests.
    static void Reset();

    // Resumes what is due; called by the engine's Update hook.
    static void Update();
};

}  // namespace Engine
