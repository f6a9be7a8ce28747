/*
 * Drives the loading window without reading pixels, both with progress set from outside and with
 * its own simulated load. The fixture builds the window from JSON and starts the registry; the
 * tests then advance time in fixed frames and read the progress and the open state. The simulated
 * load follows scaled game time, so a zero time scale holds it still.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiImage.h"
#include "game/presentation/windows/LoadingWindow.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Game::Scripts::LoadingWindow;

// A loading window whose bar fills along a straight line over the simulated load.
class LoadingWindowTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Tangents of 1 between the keys (0, 0) and (1, 1) make the curve the straight line value
        // = time, so the expected progress is elapsed time over duration.
        _window =
            Build(
                R"({"name": "LoadingWindow", "components": [)" + FrontierTest::FullRectJson() +
                R"(, {"type": "Game::Scripts::LoadingWindow", "fields": {"_updatable": true, "_loading": "Bar",
                              "_emulateCurves": [{"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                                           {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}]}}],
                              "children": [{"name": "Bar", "components": [)" +
                FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", "[0, 0]", "[400, 40]") +
                R"(, {"type": "Engine::UiImage", "fields": {"_type": 3, "_fillMethod": 0}}]}]})")
                ->GetComponent<LoadingWindow>();
        StartRegistry();
    }
    // Frames of 1/64 s, each followed by the game loop's update of the UIs.
    static void Play(float seconds) {
        // 1/64 is exact in binary floating point, so 0.75 s is exactly 48 frames with no drift;
        // the 1e-6 bound keeps a tiny remainder of other lengths from adding a frame.
        for (float left = seconds; left > 1e-6f; left -= 1.0f / 64.0f) {
            Frame(1.0f / 64.0f);
            GeneralTools::UI::GameUI::UpdateAll(Engine::Time::DeltaTime());
        }
    }
    LoadingWindow* _window = nullptr;
};

TEST_F(LoadingWindowTest, StartUpOpensTheWindowWithTheLoadersProgress) {
    LoadingWindow* window = GeneralTools::UI::GameUI::GetBeforeInit<LoadingWindow>();
    ASSERT_EQ(window, _window);
    window->Open(0.05f);
    EXPECT_TRUE(window->IsOpened()) << "the window initialises itself on opening";
    EXPECT_FLOAT_EQ(window->Progress(), 0.05f);
    window->UpdateProgress(0.5f);
    Play(1.0f);
    EXPECT_FLOAT_EQ(window->Progress(), 0.5f) << "the loader drives the bar itself";
    EXPECT_TRUE(window->IsOpened());
}

// After 48 frames the progress is 0.75 / 1.5 = 0.5. Frame 96 lands exactly on 1.5 s and leaves the
// window open; frame 97 goes past it and closes it.
TEST_F(LoadingWindowTest, ASimulatedLoadFillsTheBarAndClosesAfterItsTime) {
    GeneralTools::UI::GameUI::Init();
    _window->EmulateLoading(1.5f);
    EXPECT_FLOAT_EQ(_window->Progress(), 0.0f);
    Play(0.75f);
    EXPECT_NEAR(_window->Progress(), 0.5f, 1e-3f);
    Play(0.75f);
    EXPECT_TRUE(_window->IsOpened()) << "open until the first update past 1.5 s";
    Play(1.0f / 64.0f);
    EXPECT_TRUE(_window->IsClosed());
}

TEST_F(LoadingWindowTest, ASimulatedLoadWaitsWhileTheGameIsPaused) {
    GeneralTools::UI::GameUI::Init();
    Engine::Time::SetTimeScale(0.0f);
    _window->EmulateLoading(1.5f);
    Play(3.0f);
    EXPECT_TRUE(_window->IsOpened());
    EXPECT_FLOAT_EQ(_window->Progress(), 0.0f);
}

}  // namespace
