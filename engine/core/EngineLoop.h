#pragma once

#include <functional>

namespace Engine {

// The engine's frame. One Frame call: pending Starts, fixed steps for the time that passed (FixedUpdate,
// then the fixed-step systems such as physics), Update, the update systems (tweens, coroutines,
// navigation), LateUpdate, the late systems (animation, camera rigs, rendering), delayed destroys and the
// end of the frame.
class EngineLoop {
public:
    // Reset hooks run in Reset, not in a frame: systems with state of their own (tweens, routines) drop it.
    enum class Phase { FixedStep, PreUpdate, Update, LateUpdate, Render, EndOfFrame, Reset };
    using Hook = std::function<void()>;

    // Runs one frame of the given real duration in seconds.
    static void Frame(float unscaledDeltaTime);

    // Systems hook into a phase; hooks of a phase run in the order they were added. Returns an id.
    static int AddHook(Phase phase, Hook hook);
    static void RemoveHook(int id);

    // Clears the scene, runs the Reset hooks and resets the time; for tests. Hooks stay: systems install
    // theirs once and reset their own state in their Reset hook.
    static void Reset();
};

}  // namespace Engine
