#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace Engine {

// A rectangle in screen pixels, origin bottom-left.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
};

// The size of the surface the game draws on, in pixels, and its safe area. The window sets the size; the
// headless runs and tests set it directly. Desktop windows have no notches, so the safe area is the whole
// screen unless a simulated one is set (a setting for trying layouts and for tests).
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    static bool FullScreen();
    static void SetFullScreenFlag(bool fullScreen);

    // The safe area in pixels: the simulated one when set, else the whole screen.
    static ScreenRect SafeArea();
    static void SetSimulatedSafeArea(std::optional<ScreenRect> area);

    // Back to 1280 x 720, windowed, no simulated safe area; for tests.
    static void Reset();
};

}  // namespace Engine
