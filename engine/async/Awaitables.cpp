/*
 * Records in the routine's state what it waits for and when it is due; Routines::Update later
 * reads that and resumes the coroutine.
 */
#include "engine/async/Awaitables.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

bool TimerAwaitable::await_suspend(Task::Handle waiting) const {
    RoutineState* routine = waiting.promise().Routine;
    if (routine == nullptr) {
        Log::Error("A wait outside a started routine goes on at once");
        return false;
    }
    routine->Resume = waiting;
    routine->Waiting = _kind;
    routine->Frame = Time::FrameCount();
    const double now =
        _kind == RoutineState::Wait::RealTime ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart();
    // A negative wait counts as zero.
    routine->WakeAt = now + std::max(0.0, _seconds);
    return true;
}

TimerAwaitable WaitFrame() {
    return TimerAwaitable(RoutineState::Wait::Frame, 0.0);
}

TimerAwaitable WaitSeconds(float seconds) {
    return TimerAwaitable(RoutineState::Wait::ScaledTime, seconds);
}

TimerAwaitable WaitRealMilliseconds(int milliseconds) {
    // Dividing by 1000.0 keeps the fraction: 250 becomes 0.25, where integer division would give
    // 0.
    return TimerAwaitable(RoutineState::Wait::RealTime, milliseconds / 1000.0);
}

}  // namespace Engine
