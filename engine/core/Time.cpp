/*
 * Keeps the frame clock and the frame rate settings in one static state. BeginFrame advances the
 * clock, and the getters return what it stored until the next frame.
 */
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct TimeState {
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    float TimeScale = 1.0f;
    double Scaled = 0.0;
    double Unscaled = 0.0;
    uint64_t Frames = 0;
    int TargetFrameRate = -1;
    bool VSync = true;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() {
    return State().DeltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().UnscaledDeltaTime;
}
float Time::TimeScale() {
    return State().TimeScale;
}
// Negative scales become 0, which stops scaled time. DeltaTime keeps its value until the next
// BeginFrame.
void Time::SetTimeScale(float scale) {
    State().TimeScale = scale < 0.0f ? 0.0f : scale;
}
double Time::TimeSinceStart() {
    return State().Scaled;
}
double Time::UnscaledTimeSinceStart() {
    return State().Unscaled;
}
float Time::FixedDeltaTime() {
    return 0.02f;
}
uint64_t Time::FrameCount() {
    return State().Frames;
}
int Time::TargetFrameRate() {
    return State().TargetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().TargetFrameRate = framesPerSecond;
}
bool Time::VSync() {
    return State().VSync;
}
void Time::SetVSync(bool on) {
    State().VSync = on;
}

// At scale 0.5 a frame of 0.02 s adds 0.01 to scaled time and 0.02 to unscaled time.
void Time::BeginFrame(float unscaledDeltaTime) {
    TimeState& state = State();
    state.UnscaledDeltaTime = unscaledDeltaTime;
    state.DeltaTime = unscaledDeltaTime * state.TimeScale;
    state.Unscaled += unscaledDeltaTime;
    state.Scaled += state.DeltaTime;
    ++state.Frames;
}

// Also puts the time scale, target frame rate and VSync back to their defaults.
void Time::Reset() {
    State() = TimeState{};
}

}  // namespace Engine
