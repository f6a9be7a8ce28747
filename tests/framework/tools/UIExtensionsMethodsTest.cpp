/*
 * Checks the UI helpers that decide which way a panel slides off the screen and how far, that
 * attach callbacks to event triggers, and that wrap text in colour tags. The side is read from the
 * panel's anchors, and the distance test builds on that same mapping when it passes no direction.
 * The panels are made through the UiObject helper of the render fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "framework/tools/UIExtensionsMethods.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using GeneralTools::Tools::Direction;
using GeneralTools::Tools::UIExtensionsMethods;

// Anchors are fractions of the parent, with (0, 0) at the bottom left and (1, 1) at the top right.
struct AnchorCase {
    const char* Name;
    glm::vec2 AnchorMin;
    glm::vec2 AnchorMax;
    Direction Expected;
};

class HideDirectionTest : public FrontierTest::RenderTest,
                          public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(HideDirectionTest, TheAnchorsTellTheSideToSlideOutTo) {
    auto* rect = UiObject("Panel", nullptr, GetParam().AnchorMin, GetParam().AnchorMax)
                     ->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(UIExtensionsMethods::GetHideDirection(*rect), GetParam().Expected);
}

// The bottom left corner touches two edges and gives Down, so the vertical edge wins over the
// horizontal one. A panel stretched across the top counts as Up because both its anchors have y =
// 1, and a centred one touches no edge.
INSTANTIATE_TEST_SUITE_P(Anchors, HideDirectionTest,
                         ::testing::Values(AnchorCase{"BottomLeft", {0, 0}, {0, 0}, Direction::Down},
                                           AnchorCase{"LeftEdge", {0, 0.5f}, {0, 0.5f}, Direction::Left},
                                           AnchorCase{"Bottom", {0.5f, 0}, {0.5f, 0}, Direction::Down},
                                           AnchorCase{"RightEdge", {1, 0.5f}, {1, 0.5f}, Direction::Right},
                                           AnchorCase{
                                               "StretchedOverTheTop", {0.2f, 1}, {0.8f, 1}, Direction::Up},
                                           AnchorCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, Direction::None}),
                         [](const auto& info) { return std::string(info.param.Name); });

class UIExtensionsMethodsTest : public FrontierTest::RenderTest {};

TEST_F(UIExtensionsMethodsTest, APanelLeavesTheScreenByItsDistanceFromTheAnchorPlusItsSize) {
    // The panel is anchored to the left edge at offset (-40, 0) and is 300 wide and 120 high.
    auto* rect = UiObject("Panel", nullptr, {0, 0.5f}, {0, 0.5f}, {-40, 0}, {300, 120})
                     ->GetComponent<Engine::RectTransform>();
    // Leftwards, the offset and the width add up: -40 - 300 = -340.
    EXPECT_EQ(UIExtensionsMethods::GetOutOffScreenDelta(*rect, Direction::Left), glm::vec2(-340, 0));
    // None gives the same answer as Left, the side that the table above assigns to these anchors.
    EXPECT_EQ(UIExtensionsMethods::GetOutOffScreenDelta(*rect, Direction::None), glm::vec2(-340, 0));
    // Upwards, the vertical offset of 0 plus the height gives 120, and the horizontal offset is
    // ignored.
    EXPECT_EQ(UIExtensionsMethods::GetOutOffScreenDelta(*rect, Direction::Up), glm::vec2(0, 120));
}

TEST_F(UIExtensionsMethodsTest, CallbacksOfOneEventTypeShareOneEntry) {
    auto* trigger = Engine::SceneObject::Create("Trigger")->AddComponent<Engine::EventTrigger>();
    int calls = 0;
    UIExtensionsMethods::AddCallback(*trigger, Engine::EventTriggerType::PointerDown, [&calls] { ++calls; });
    UIExtensionsMethods::AddCallback(*trigger, Engine::EventTriggerType::PointerDown, [&calls] { ++calls; });
    UIExtensionsMethods::AddCallback(*trigger, Engine::EventTriggerType::PointerUp, [] {});
    // Three callbacks on two event types make two entries. This is an assertion because the first
    // entry is indexed next.
    ASSERT_EQ(trigger->Triggers().size(), 2u);
    EXPECT_EQ(trigger->Triggers()[0].Callback.ListenerCount(), 2);

    Engine::PointerEventData data;
    // One event must run both listeners of the shared entry.
    trigger->OnPointerDown(data);
    EXPECT_EQ(calls, 2);
}

TEST_F(UIExtensionsMethodsTest, ColourTagsAreUpperCaseHex) {
    // Each channel takes two digits, so the last one is written 07 and not 7.
    EXPECT_EQ(UIExtensionsMethods::ToColorTag(Engine::Color::FromHex(0x1AFF07)), "<color=#1AFF07>");
    // The value may be a number, and the coloured text is closed with its end tag.
    EXPECT_EQ(UIExtensionsMethods::ToColoredStr(12, Engine::Color(1, 0, 0)), "<color=#FF0000>12</color>");
}

}  // namespace
