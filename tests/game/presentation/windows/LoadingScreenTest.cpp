#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/windows/LoadingWindow.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Game::Scripts::LoadingWindow;
using GeneralTools::UI::GameUI;

// The game's UI root drawn headless through the GL backend with start-up's loading window on screen.
class LoadingScreenTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        // The software GL driver keeps allocations of its own until the process ends and unloads itself
        // first, so they read as leaks that are not ours (the plain program with --screenshot shows the
        // same). Each test runs in a process of its own: from here on the leak checker ignores what is
        // allocated.
        __lsan_disable();
#endif
        Engine::WindowOptions options;
        options.Hidden = true;
        options.VSync = false;
        _window = Engine::Window::Create(options);
        ASSERT_NE(_window, nullptr) << "the offscreen GL context must exist (SDL_VIDEODRIVER=offscreen)";
        _renderer = Engine::GlRenderer::Create();
        ASSERT_NE(_renderer, nullptr);
        Engine::Screen::SetSize(_window->DrawableWidth(), _window->DrawableHeight());
    }
    void TearDown() override {
        UiTest::TearDown();
        _renderer.reset();
        _window.reset();
    }

    std::shared_ptr<Engine::Texture> Draw() {
        Frame();
        Engine::RenderSystem::Render(*_renderer);
        return _renderer->ReadPixels();
    }

    // Screen pixels of a rect's corners (the overlay canvas's world space is screen pixels).
    static Engine::ScreenRect ScreenRectOf(Engine::Transform* object) {
        const auto corners = object->GetComponent<Engine::RectTransform>()->WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::GlRenderer> _renderer;
};

bool IsBarGreen(const Engine::Color& pixel) {
    return pixel.g > 0.55f && pixel.g > pixel.r + 0.2f && pixel.b < 0.6f;
}

TEST_F(LoadingScreenTest, StartUpShowsTheBarFilledToTheProgress) {
    Engine::SceneObject* root = Engine::Templates::Instantiate("UI/GameUI", nullptr);
    ASSERT_NE(root, nullptr);
    LoadingWindow* window = GameUI::GetBeforeInit<LoadingWindow>();
    ASSERT_NE(window, nullptr);
    window->Open(0.5f);
    Draw();
    const auto image = Draw();
    ASSERT_NE(image, nullptr);
    if (const char* out = std::getenv("FRONTIER_SCREENSHOT_DIR")) {
        image->SavePng(std::filesystem::path(out) / "loading.png");
    }

    const Engine::ScreenRect bar = ScreenRectOf(window->GetTransform()->Find("Panel/Bar/Fill"));
    const int row = static_cast<int>(bar.y + bar.height / 2);
    const int filledColumn = static_cast<int>(bar.x + bar.width * 0.25f);
    const int emptyColumn = static_cast<int>(bar.x + bar.width * 0.75f);
    EXPECT_TRUE(IsBarGreen(image->GetPixel(filledColumn, row))) << "the left half of the bar is filled";
    EXPECT_FALSE(IsBarGreen(image->GetPixel(emptyColumn, row))) << "the right half is not";

    const Engine::Color corner = image->GetPixel(5, 5);
    EXPECT_NEAR(corner.g, 0.36f, 0.08f) << "the loading background covers the screen";
}

}  // namespace
