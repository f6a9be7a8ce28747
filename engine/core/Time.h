#pragma once

#include <cstdint>

namespace Engine {

// Frame timing. Scaled time follows the time scale; unscaled time does not. All values in seconds.
class Time {
public:
    // Scaled duration of the current frame (usually 1/60).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled time since start.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    // The physics step: 0.02 s (50 Hz).
    static float FixedDeltaTime();
    // Frames begun since start.
    static uint64_t FrameCount();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool VSync();
    static void SetVSync(bool on);

    // Starts a frame of the given real duration; called by the engine loop.
    static void BeginFrame(float unscaledDeltaTime);
    // Back to the start state; for tests.
    static void Reset();
};

}  // namespace Engine
