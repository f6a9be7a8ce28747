/*
 * Renders the loading window into an offscreen GL target and checks pixels of the result. The test
 * instantiates the UI root from its template, opens the window at half progress, draws, and reads
 * the image back. The sampling points on the bar come from the fill's own rect, so the check
 * follows the layout rather than fixed coordinates.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/windows/LoadingWindow.h"
#include "tests/framework/ui/UiTestFixture.h"
#include "tests/support/OffscreenGl.h"

namespace {

using Game::Scripts::LoadingWindow;
using GeneralTools::UI::GameUI;

// The game's UI root drawn headless through the GL backend with start-up's loading window on screen.
class LoadingScreenTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so nothing is drawn without an open
        // context.
        ASSERT_TRUE(_gl.Open());
    }
    void TearDown() override {
        // The UI goes down first, while the GL context it drew with is still open.
        UiTest::TearDown();
        _gl.Close();
    }

    std::shared_ptr<Engine::Texture> Draw() {
        Frame();
        Engine::RenderSystem::Render(_gl.Renderer());
        return _gl.Renderer().ReadPixels();
    }

    // Screen pixels of a rect's corners (the overlay canvas's world space is screen pixels).
    static Engine::ScreenRect ScreenRectOf(Engine::Transform* object) {
        const auto corners = object->GetComponent<Engine::RectTransform>()->WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    FrontierTest::OffscreenGl _gl;
};

// The background's green of about 0.36 fails the 0.55 floor, and white fails because its green
// doesn't exceed its red by 0.2.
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
    // Sampling at a quarter and three quarters keeps both points far from the fill's edge at one
    // half: on a bar 400 pixels wide, offsets 100 and 300 against an edge at 200.
    const int filledColumn = static_cast<int>(bar.x + bar.width * 0.25f);
    const int emptyColumn = static_cast<int>(bar.x + bar.width * 0.75f);
    EXPECT_TRUE(IsBarGreen(image->GetPixel(filledColumn, row))) << "the left half of the bar is filled";
    EXPECT_FALSE(IsBarGreen(image->GetPixel(emptyColumn, row))) << "the right half is not";

    const Engine::Color corner = image->GetPixel(5, 5);
    EXPECT_NEAR(corner.g, 0.36f, 0.08f) << "the loading background covers the screen";
}

}  // namespace
