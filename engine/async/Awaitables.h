#pragma once

#include "engine/async/Routines.h"
#include "engine/async/Task.h"

namespace Engine {

// Suspends a routine until a frame or a time has come. Made by WaitFrame, WaitSeconds and
// WaitRealMilliseconds; used only with co_await inside a Task.
class TimerAwaitable {
public:
    TimerAwaitable(RoutineState::Wait kind, double seconds) : _kind(kind), _seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    // Returns false (goes on at once) when the coroutine was not started as a routine.
    bool await_suspend(Task::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    RoutineState::Wait _kind;
    double _seconds;
};

// Continues in the next frame.
TimerAwaitable WaitFrame();
// Continues once this many seconds of scaled time have passed (never while the time scale is 0).
TimerAwaitable WaitSeconds(float seconds);
// Continues once this many milliseconds of real time have passed, whatever the time scale.
TimerAwaitable WaitRealMilliseconds(int milliseconds);

}  // namespace Engine
