#pragma once

#include <functional>

namespace Engine {

// The engine's frame. One Frame call: pending Starts, fixed steps for the time that passed (FixedUpdate,
// then the fixed-step systems such as physics), Update, the update systems (tweens, coroutines,
// navigation), LateUpdate, the late systems (animation, camera rigs, rendering), delayed destroys and the
// end of the frame.
class EngineLoop {
public:
    // Reset hooks run in Reset, not in a frame: every engine and framework static with state of its own
    // (tweens, routines, caches, registries, settings) drops it there.
    enum class Phase { FixedStep, PreUpdate, Update, LateUpdate, Render, EndOfFrame, Reset };
    using Hook = std::function<void()>;

    // The stages of Reset, run lowest first after the scene has been torn down. The order matters where one
    // static holds onto another's state: runners (tweens, routines) point into models and objects, so they
    // stop first; models may hand views back to pools as they go, so they end before the pools; the pools
    // and the template registry hold copies of loaded templates, so they empty before the asset caches;
    // the systems and settings (physics, navigation, input, screen, light) come last.
    struct ResetOrder {
        static constexpr int RUNNERS = 0;
        static constexpr int MODELS = 100;
        static constexpr int VIEWS = 200;
        static constexpr int POOLS = 300;
        static constexpr int ASSETS = 400;
        static constexpr int SYSTEMS = 500;
    };

    // Runs one frame of the given real duration in seconds.
    static void Frame(float unscaledDeltaTime);

    // Systems hook into a phase; hooks of a phase run by order (lowest first), then in the order they were
    // added. Only the Reset phase uses orders (ResetOrder); the frame phases keep the order of adding.
    // Statics usually add their Reset hook from a static initializer of their own source file, so a
    // static that is linked is reset. Returns an id.
    static int AddHook(Phase phase, Hook hook, int order = 0);
    static void RemoveHook(int id);

    // Tears the scene down, runs the Reset hooks in their ResetOrder and resets the time: afterwards the
    // engine and framework are as a fresh start of the program finds them; for tests and the scripted
    // session. Hooks stay: systems install theirs once and reset their own state in their Reset hook.
    static void Reset();
};

}  // namespace Engine
