/*
 * Keeps the screen's size, full-screen flag and optional simulated safe area in one shared state
 * that the static methods read and write. The setters only record values; they do not resize or
 * switch a window themselves.
 */
#include "engine/platform/Screen.h"

#include "engine/core/EngineLoop.h"

namespace Engine {
namespace {

constexpr int DEFAULT_WIDTH = 1280;
constexpr int DEFAULT_HEIGHT = 720;

struct ScreenState {
    int Width = DEFAULT_WIDTH;
    int Height = DEFAULT_HEIGHT;
    bool FullScreen = false;
    std::optional<ScreenRect> SimulatedSafeArea;
};

ScreenState& State() {
    // Built on first use, so it is ready even for a call made during static initialization.
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().Width;
}
int Screen::Height() {
    return State().Height;
}

void Screen::SetSize(int width, int height) {
    // Each side is at least 1, so SetSize(0, 600) stores 1 by 600.
    State().Width = width > 0 ? width : 1;
    State().Height = height > 0 ? height : 1;
}

bool Screen::FullScreen() {
    return State().FullScreen;
}
void Screen::SetFullScreenFlag(bool fullScreen) {
    State().FullScreen = fullScreen;
}

ScreenRect Screen::SafeArea() {
    if (State().SimulatedSafeArea) {
        return *State().SimulatedSafeArea;
    }
    // The whole screen, following SetSize; a simulated area keeps its own numbers when the size
    // changes.
    return {0.0f, 0.0f, static_cast<float>(State().Width), static_cast<float>(State().Height)};
}

void Screen::SetSimulatedSafeArea(std::optional<ScreenRect> area) {
    State().SimulatedSafeArea = area;
}

void Screen::Reset() {
    State() = ScreenState{};
}

namespace {
// The screen size and safe area set by a run go back to the defaults.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Screen::Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
