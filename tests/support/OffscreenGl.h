#pragma once

// The real GL backend on a hidden window of the offscreen video driver, for the tests that check pixels.
// Without a GL context a test fails: a machine that cannot render must not pass as one that renders
// correctly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/EngineLoop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiSystem.h"

namespace FrontierTest {

class OffscreenGl {
public:
    // Opens a hidden window of the given size with the GL backend over it, sets the screen to its drawable
    // size and registers the UI's draw pass. Use it from SetUp under ASSERT_TRUE.
    testing::AssertionResult Open(int width = Engine::WindowOptions{}.Width,
                                  int height = Engine::WindowOptions{}.Height) {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's software driver keeps allocations of its own until the process ends and unloads itself
        // first, so they read as leaks that are not ours (the plain program with --screenshot shows the
        // same). Every test runs in a process of its own: from here on the leak checker ignores what is
        // allocated.
        __lsan_disable();
#endif
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Engine::WindowOptions options;
        options.Width = width;
        options.Height = height;
        options.Hidden = true;
        options.VSync = false;
        _window = Engine::Window::Create(options);
        if (!_window) {
            return testing::AssertionFailure()
                   << "no offscreen GL context (SDL_VIDEODRIVER=offscreen): the GL backend cannot be checked";
        }
        _renderer = Engine::GlRenderer::Create();
        if (!_renderer) {
            return testing::AssertionFailure() << "the GL backend's shaders do not build";
        }
        Engine::Screen::SetSize(_window->DrawableWidth(), _window->DrawableHeight());
        Engine::UiSystem::InstallDrawPass();
        return testing::AssertionSuccess();
    }

    // The backend goes before the window that holds its context.
    void Close() {
        _renderer.reset();
        _window.reset();
    }

    // Runs a frame, renders it and reads the picture back.
    std::shared_ptr<Engine::Texture> Shot() {
        Engine::EngineLoop::Frame(1.0f / 60.0f);
        Engine::RenderSystem::Render(*_renderer);
        return _renderer->ReadPixels();
    }

    Engine::GlRenderer& Renderer() {
        return *_renderer;
    }

private:
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::GlRenderer> _renderer;
};

}  // namespace FrontierTest
