/*
 * Checks components that depend on the screen or the clock: a panel that fits its anchors to the
 * safe area, the table of safe areas per device, and a frame rate label. The tests set a simulated
 * screen size, safe area or time scale, advance frames by hand and read back the anchors or the
 * text. The screen settings are static, so they are made before the code that reads them runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/RichText.h"
#include "framework/ui/Fps.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/SafeAreaData.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Plugins::GeneralTools::Scripts::SafeArea::DeviceType;
using Plugins::GeneralTools::Scripts::SafeArea::SafeArea;
using Plugins::GeneralTools::Scripts::SafeArea::SafeAreaData;
using Plugins::GeneralTools::Scripts::UI::Fps;

class SafeAreaTest : public FrontierTest::UiTest {
protected:
    // A portrait phone: 1000 x 2000 pixels whose safe area starts 90 pixels above the bottom.
    SafeArea* Panel(const std::string& flags) {
        // The simulated area reaches the top edge, since 90 + 1910 = 2000, and spans the full
        // width. Only the bottom edge is inset.
        Engine::Screen::SetSize(1000, 2000);
        Engine::Screen::SetSimulatedSafeArea(Engine::ScreenRect{0, 90, 1000, 1910});
        return Build(R"({"name": "Safe", "components": [)" + FrontierTest::FullRectJson() +
                     R"(, {"type": "Plugins::GeneralTools::Scripts::SafeArea::SafeArea", "fields": {)" +
                     flags + "}}]}")
            ->GetComponent<SafeArea>();
    }
    // Anchors are fractions of the parent's size, not pixels.
    static glm::vec2 Min(SafeArea* panel) {
        return panel->GetComponent<Engine::RectTransform>()->AnchorMin();
    }
    static glm::vec2 Max(SafeArea* panel) {
        return panel->GetComponent<Engine::RectTransform>()->AnchorMax();
    }
};

TEST_F(SafeAreaTest, TheBottomFollowsTheSafeArea) {
    SafeArea* panel = Panel(R"("_bottom": true)");
    Frame();
    // 90 of 2000 pixels is 0.045.
    EXPECT_NEAR(Min(panel).y, 0.045f, 1e-6f);
    EXPECT_EQ(Min(panel).x, 0.0f);
    EXPECT_EQ(Max(panel), glm::vec2(1.0f));
}

TEST_F(SafeAreaTest, WithoutTheVerticalExtentTheFullHeightIsUsed) {
    SafeArea* panel = Panel(R"("_bottom": true, "_y": false)");
    Frame();
    // Switching off the vertical extent overrides the bottom flag, so the 90-pixel inset is
    // ignored.
    EXPECT_EQ(Min(panel), glm::vec2(0.0f));
}

TEST_F(SafeAreaTest, AnUnchangedSafeAreaLeavesTheAnchorsAlone) {
    SafeArea* panel = Panel(R"("_bottom": true)");
    Frame();
    // A marker value that the panel would never compute from this area. If it survives the next
    // frame, the panel did not write its anchors again.
    panel->GetComponent<Engine::RectTransform>()->SetAnchorMin({0.3f, 0.3f});
    Frame();
    EXPECT_EQ(Min(panel), glm::vec2(0.3f, 0.3f));
    Engine::Screen::SetSimulatedSafeArea(Engine::ScreenRect{0, 200, 1000, 1800});
    Frame();
    // A changed area makes the panel write again and replaces the marker: 200 / 2000 = 0.1.
    EXPECT_NEAR(Min(panel).y, 0.1f, 1e-6f);
}

TEST(SafeAreaDataTest, DevicesGiveTheirTablesInPixels) {
    Engine::Screen::SetSize(1080, 2244);
    const Engine::ScreenRect huawei = SafeAreaData::Get(DeviceType::HuaweiP20);
    EXPECT_NEAR(huawei.x, 0.0f, 0.005f);
    EXPECT_NEAR(huawei.y, 93.96f, 0.005f);
    EXPECT_NEAR(huawei.width, 1080.0f, 0.005f);
    EXPECT_NEAR(huawei.height, 2072.66f, 0.005f);
    EXPECT_EQ(SafeAreaData::Get(DeviceType::None), huawei)
        << "a 2244-pixel-high screen is taken for that phone";

    // Wider than high, which selects the landscape entry of the device's table.
    Engine::Screen::SetSize(2000, 1000);
    EXPECT_NEAR(SafeAreaData::Get(DeviceType::Pixel3XL_LSR).x, 115.5405f, 0.001f) << "landscape element";
    // No table exists for the value 9, and the lookup throws instead of falling back to another
    // device.
    EXPECT_THROW(SafeAreaData::Get(static_cast<DeviceType>(9)), std::out_of_range);
    // This test has no fixture, so it restores the screen itself.
    Engine::Screen::Reset();
}

// Each frame lasts 0.02 s of real time, which is 50 frames a second. The label shows that rate
// multiplied by the time scale: 50 at normal speed, 25 at half and 0 when paused.
struct FpsCase {
    const char* Name;
    float TimeScale;
    const char* Expected;
};

class FpsTest : public FrontierTest::UiTest, public ::testing::WithParamInterface<FpsCase> {};

TEST_P(FpsTest, ShowsTheAverageTwiceASecond) {
    Engine::SceneObject* object =
        Build(R"({"name": "Fps", "components": [)" + FrontierTest::FullRectJson() +
              R"(, {"type": "Engine::RichText"}, {"type": "Plugins::GeneralTools::Scripts::UI::Fps",
                    "fields": {"_fpsText": ""}}]})");
    auto* label = object->GetComponent<Engine::RichText>();
    Engine::Time::SetTimeScale(GetParam().TimeScale);
    // 24 frames make 0.48 s, just short of the half second; the 25th reaches 0.5. The interval
    // runs on unscaled time, as the label is still written when the time scale is 0.
    for (int frame = 0; frame < 24; ++frame) {
        Frame(0.02f);
    }
    EXPECT_EQ(label->Text(), "") << "not before half a second";
    Frame(0.02f);
    EXPECT_EQ(label->Text(), GetParam().Expected);
    // Cleared so that the last check can only pass if the label is written again.
    label->SetText("");
    for (int frame = 0; frame < 25; ++frame) {
        Frame(0.02f);
    }
    EXPECT_EQ(label->Text(), GetParam().Expected) << "again after the next half second";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FpsTest,
                         ::testing::Values(FpsCase{"Normal", 1.0f, "50.00 FPS"},
                                           FpsCase{"Half", 0.5f, "25.00 FPS"},
                                           FpsCase{"Paused", 0.0f, "0.00 FPS"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
