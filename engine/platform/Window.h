#pragma once

#include <memory>
#include <string>

namespace Engine {

class Input;

struct WindowOptions {
    std::string Title = "Frontier";
    int Width = 1280;
    int Height = 720;
    bool Resizable = true;
    // No visible window: the offscreen video driver (SDL_VIDEODRIVER=offscreen) gives a real GL context
    // without a display, for screenshots.
    bool Hidden = false;
    bool VSync = true;
};

// The game's window with an OpenGL 3.3 core context. Translates the player's mouse, touch and key events
// into Input, keeps Screen's size up to date, and toggles full screen on Alt+Enter.
class Window {
public:
    // Null (with an error log naming the reason) when SDL, the window or the GL context cannot be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds every pending event to the input.
    void PollEvents(Input& input);
    void SwapBuffers();
    void ToggleFullScreen();

    int DrawableWidth() const;
    int DrawableHeight() const;
    // Real seconds since the window was made.
    double Seconds() const;
    // The display's refresh rate in Hz (60 when unknown).
    int RefreshRate() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void UpdateScreenSize();
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
