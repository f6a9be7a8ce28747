/*
 * Owns the SDL window and its OpenGL context and passes the player's events on to Input. Create
 * builds everything in the order SDL needs and publishes the drawable size to Screen, which is
 * refreshed on each size change and full-screen toggle. PollEvents drains the event queue,
 * converting mouse and touch positions into one pixel space, so the game sees a single pointer.
 * The full-screen state is kept in Screen, while the held button and the tracked finger are kept
 * in Impl between polls.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Engine {

struct Window::Impl {
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;
    // True from a left press that was passed on until its release, so a release without such a
    // press is dropped.
    bool MouseHeld = false;
    // The finger that acts as the primary pointer while it touches, or -1.
    SDL_FingerID PrimaryFinger = -1;
    // Tells whether PrimaryFinger is in use; the event code tests this flag and not the -1.
    bool HasFinger = false;

    // Tears down in reverse order of creation: context, window, then the video subsystem. The null
    // checks matter because Create also drops a half-built Impl when a step fails.
    ~Impl() {
        if (Context != nullptr) {
            SDL_GL_DeleteContext(Context);
        }
        if (Handle != nullptr) {
            SDL_DestroyWindow(Handle);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// Letters, digits and function keys are mapped by offset, so KeyCode must keep each of these runs
// consecutive and in SDL's order. For example, SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2.
KeyCode TranslateKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        // Keys without a mapping, such as the right Shift, become None, and PollEvents still
        // passes that value to the input.
        default:
            return KeyCode::None;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Cannot start the video system: {0}", SDL_GetError());
        return nullptr;
    }
    // Made only once the subsystem has started, so the quit in its destructor matches a successful
    // init on every return below.
    auto impl = std::make_unique<Impl>();
    // The context attributes have to be set before the window is created, since SDL picks the
    // window's pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // High-DPI mode lets the drawable have more pixels than the window has points, which is why
    // PollEvents scales mouse positions.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.Hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    impl->Handle = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.Width, options.Height, flags);
    if (impl->Handle == nullptr) {
        Log::Error("Cannot open the window: {0}", SDL_GetError());
        return nullptr;
    }
    impl->Context = SDL_GL_CreateContext(impl->Handle);
    if (impl->Context == nullptr) {
        Log::Error("Cannot create an OpenGL 3.3 core context: {0}", SDL_GetError());
        return nullptr;
    }
    // The swap interval applies to the current context, so this has to follow
    // SDL_GL_CreateContext, which makes the new one current.
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    std::unique_ptr<Window> window(new Window(std::move(impl)));
    // Screen has the real drawable size before the caller gets the window; it can differ from the
    // requested one.
    window->UpdateScreenSize();
    return window;
}

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Window::~Window() = default;

void Window::UpdateScreenSize() {
    Screen::SetSize(DrawableWidth(), DrawableHeight());
}

int Window::DrawableWidth() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_impl->Handle, &width, &height);
    return width;
}

int Window::DrawableHeight() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_impl->Handle, &width, &height);
    return height;
}

double Window::Seconds() const {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_impl->Handle);
    // The display index is negative on failure, and SDL reports a rate of 0 when it is
    // unspecified; both end in the fallback of 60.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

void Window::ToggleFullScreen() {
    const bool fullScreen = !Screen::FullScreen();
    // The desktop variant keeps the display's current mode and stretches the window over it; 0
    // returns to windowed.
    SDL_SetWindowFullscreen(_impl->Handle, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Screen::SetFullScreenFlag(fullScreen);
    UpdateScreenSize();
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_impl->Handle);
}

void Window::PollEvents(Input& input) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_impl->Handle, &windowWidth, &windowHeight);
    const float drawableWidth = static_cast<float>(DrawableWidth());
    const float drawableHeight = static_cast<float>(DrawableHeight());
    // Mouse positions come in window points with the origin top-left; the game wants drawable pixels with
    // the origin bottom-left.
    auto fromMouse = [&](int x, int y) {
        // For a 1280 x 720 window with a 2560 x 1440 drawable both scales are 2, so the point
        // (100, 50) becomes (200, 1340). A window size of zero falls back to a scale of 1 to avoid
        // dividing by it.
        const float sx = windowWidth > 0 ? drawableWidth / static_cast<float>(windowWidth) : 1.0f;
        const float sy = windowHeight > 0 ? drawableHeight / static_cast<float>(windowHeight) : 1.0f;
        return glm::vec2(static_cast<float>(x) * sx, drawableHeight - static_cast<float>(y) * sy);
    };
    // SDL gives touch positions as shares of the window, 0 to 1 from the top left, so they need no
    // point-to-pixel scale: y 0.25 on a 1440-pixel drawable becomes 1080.
    auto fromTouch = [&](float x, float y) {
        return glm::vec2(x * drawableWidth, (1.0f - y) * drawableHeight);
    };

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                input.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED is sent for changes made by the program as well as by the player,
                // unlike RESIZED.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateScreenSize();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches also arrive as synthetic mouse events; the finger events handle them.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    _impl->MouseHeld = true;
                    input.PressPointer(fromMouse(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
                    _impl->MouseHeld) {
                    _impl->MouseHeld = false;
                    input.ReleasePointer(fromMouse(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    input.MovePointer(fromMouse(event.motion.x, event.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
                // The first finger down becomes the pointer; others are ignored until it lifts. A
                // finger already resting then does not take over, since only a new touch gets
                // here.
                if (!_impl->HasFinger) {
                    _impl->HasFinger = true;
                    _impl->PrimaryFinger = event.tfinger.fingerId;
                    input.PressPointer(fromTouch(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (_impl->HasFinger && event.tfinger.fingerId == _impl->PrimaryFinger) {
                    input.MovePointer(fromTouch(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (_impl->HasFinger && event.tfinger.fingerId == _impl->PrimaryFinger) {
                    _impl->HasFinger = false;
                    input.ReleasePointer(fromTouch(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
                // F11 belongs to the game's own keys (a speed-up), so full screen is Alt+Enter alone.
                if (event.key.repeat == 0 && key == SDLK_RETURN && alt) {
                    ToggleFullScreen();
                }
                // Alt+Enter reaches the input as Return too, because the toggle above does not
                // consume the key.
                if (event.key.repeat == 0) {
                    input.PressKey(TranslateKey(key));
                }
                break;
            }
            case SDL_KEYUP:
                input.ReleaseKey(TranslateKey(event.key.keysym.sym));
                break;
            default:
                break;
        }
    }
}

}  // namespace Engine
