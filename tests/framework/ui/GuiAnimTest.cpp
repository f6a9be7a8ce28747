/*
 * Checks how a UI element plays its show and hide animations, and when it changes state, calls
 * back and deactivates its object. Each test describes an element in JSON, with animations on the
 * element itself or on a child, and builds it through the fixture. It then starts a show or hide
 * and advances time by hand with Run or Frame, so every expected moment is exact. Anything checked
 * with no time advanced in between must have happened inside the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "framework/ui/PositionGuiAnim.h"
#include "framework/ui/RotationGuiAnim.h"
#include "framework/ui/ScaleGuiAnim.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour;
using Plugins::GeneralTools::Scripts::UI::GuiAnimType;
using Plugins::GeneralTools::Scripts::UI::PositionGuiAnim;
using Plugins::GeneralTools::Scripts::UI::ScaleGuiAnim;
using State = BaseUIBehaviour::State;

// These must match the type names the scene loader knows. They are plain strings, so the compiler
// will not notice when a class is renamed or moved to another namespace.
const std::string ELEMENT = "Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour";
const std::string SCALE = "Plugins::GeneralTools::Scripts::UI::ScaleGuiAnim";
const std::string POSITION = "Plugins::GeneralTools::Scripts::UI::PositionGuiAnim";
const std::string ROTATION = "Plugins::GeneralTools::Scripts::UI::RotationGuiAnim";

// The result starts with a comma so that it can follow another component, and several results can
// be joined with +. Empty fields give an empty object.
std::string Anim(const std::string& type, const std::string& fields) {
    return R"(, {"type": ")" + type + R"(", "fields": {)" + fields + "}}";
}

// An element at the centre with its animations; a child "Part" carries more animations when given.
std::string ElementJson(const std::string& anims, const std::string& childAnims = "",
                        const std::string& rect = "") {
    // The animations follow the element in the order given, and that order decides which one is
    // first. An empty rect means the default 200 x 100 one. The object's closing brace is held
    // back until the return, so that the children can still be added.
    std::string json =
        R"({"name": "Element", "components": [)" +
        (rect.empty() ? FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", "[0, 0]", "[200, 100]") : rect) +
        R"(, {"type": ")" + ELEMENT + R"("})" + anims + "]";
    if (!childAnims.empty()) {
        json += R"(, "children": [{"name": "Part", "components": [)" +
                FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", "[0, 0]", "[50, 50]") + childAnims + "]}]";
    }
    return json + "}";
}

// GetComponent looks the element up on the built object itself, so the animations of the child
// "Part" are reached only through the element.
class GuiAnimTest : public FrontierTest::UiTest {
protected:
    BaseUIBehaviour* MakeElement(const std::string& anims, const std::string& childAnims = "",
                                 const std::string& rect = "") {
        return Build(ElementJson(anims, childAnims, rect))->GetComponent<BaseUIBehaviour>();
    }
};

TEST_F(GuiAnimTest, PlayingTowardsTheCurrentStateOnlyCallsBack) {
    BaseUIBehaviour* element = MakeElement("");
    int calls = 0;
    element->PlayShow([&calls] { ++calls; });
    EXPECT_EQ(element->ViewState(), State::Opened);
    // Switched off by hand as a marker: if the second PlayShow did any real work, the object would
    // become active again.
    element->Owner()->SetActive(false);

    element->PlayShow([&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(element->Owner()->ActiveSelf()) << "nothing else changes";
    element->PlayHide([&calls] { ++calls; });
    element->PlayHide([&calls] { ++calls; });
    // The first hide closes the element and the second finds it closed already, yet both call
    // back, which takes the count from 2 to 4.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(element->ViewState(), State::Closed);
}

// FirstSeconds is the show duration of the animation on the element, SecondSeconds that of the one
// on its child.
struct FirstAnimCase {
    const char* Name;
    float FirstSeconds;
    float SecondSeconds;
};

class FirstAnimationTest : public GuiAnimTest, public ::testing::WithParamInterface<FirstAnimCase> {};

// Neither the longest nor the shortest duration decides. With 0.25 and 0.5 the element is open at
// 0.25 while the child still plays; with 0.5 and 0.25 it waits until 0.5 although the child is
// done at 0.25.
TEST_P(FirstAnimationTest, TheElementEndsWithItsFirstAnimation) {
    const auto [name, first, second] = GetParam();
    BaseUIBehaviour* element = MakeElement(Anim(SCALE, R"("DurationShow": )" + std::to_string(first)),
                                           Anim(SCALE, R"("DurationShow": )" + std::to_string(second)));
    bool done = false;
    element->PlayShow([&done] { done = true; });
    EXPECT_EQ(element->ViewState(), State::PlayingAnim);
    // Stops just short of the end: 0.25 - 1/64 = 0.234375. These values are exact in binary, so
    // the two runs add up to the duration without rounding error.
    Run(first - 1.0f / 64.0f);
    EXPECT_FALSE(done);
    Run(1.0f / 64.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(element->ViewState(), State::Opened);
}

INSTANTIATE_TEST_SUITE_P(Durations, FirstAnimationTest,
                         ::testing::Values(FirstAnimCase{"FirstIsShorter", 0.25f, 0.5f},
                                           FirstAnimCase{"FirstIsLonger", 0.5f, 0.25f}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The half-second scale animation comes second and so does not hold the close back. No time passes
// between PlayHide and the checks.
TEST_F(GuiAnimTest, ARotationFirstClosesWithinTheCall) {
    BaseUIBehaviour* element =
        MakeElement(Anim(ROTATION, R"("_outOffScreenRotation": 90)") + Anim(SCALE, R"("DurationHide": 0.5)"));
    element->PlayShow();
    Run(0.5f);
    bool closed = false;
    element->PlayHide([&closed] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(element->Owner()->ActiveSelf());
}

TEST_F(GuiAnimTest, ForcingACloseCallsBackFirstAndLeavesEveryAnimationAtItsEnd) {
    BaseUIBehaviour* element =
        MakeElement(Anim(SCALE, R"("DurationShow": 1)") +
                    Anim(POSITION, R"("_outOffScreenPos": [0, -500], "DurationShow": 1)"));
    element->PlayShow();
    // A quarter of the way through the one-second show, so both animations are caught in motion.
    Run(0.25f);
    bool activeDuringCallback = false;

    // The callback records whether the object is active at that moment. True here and false right
    // after the call proves that the callback comes before the deactivation.
    element->ForceAnim(GuiAnimType::Close, [&] { activeDuringCallback = element->Owner()->ActiveSelf(); });
    EXPECT_TRUE(activeDuringCallback);
    EXPECT_FALSE(element->Owner()->ActiveSelf());
    EXPECT_EQ(element->ViewState(), State::Closed);
    EXPECT_FLOAT_EQ(element->GetTransform()->LocalScale().x, 1.0f);
    // The slide stands at its off-screen position, not at the point it had reached when it was
    // interrupted.
    EXPECT_EQ(element->RectTransform()->AnchoredPosition(), glm::vec2(0, -500));
}

TEST_F(GuiAnimTest, SetScaleMultipliesTheSizeNotTheTransform) {
    BaseUIBehaviour* element = MakeElement("");
    element->SetScale(2.0f);
    // The default rect is 200 x 100, so a factor of 2 gives 400 x 200.
    EXPECT_EQ(element->GetSize(), glm::vec2(400, 200));
    EXPECT_EQ(element->GetTransform()->LocalScale(), glm::vec3(1.0f));
}

TEST_F(GuiAnimTest, AnimatingToTheCurrentPositionCompletesAtOnce) {
    BaseUIBehaviour* element = MakeElement("");
    bool done = false;
    // The element already sits at (0, 0). There is nothing to animate, so the returned tween is
    // invalid and the callback has run before the call returns.
    const Engine::Tween tween =
        element->AnimatePosition({0, 0}, 1.0f, std::nullopt, [&done] { done = true; });
    EXPECT_FALSE(tween.IsValid());
    EXPECT_TRUE(done);
}

TEST_F(GuiAnimTest, ASlideUsesTheHiddenPositionSetOnTheObject) {
    BaseUIBehaviour* element = MakeElement(
        Anim(POSITION, R"("_outOffScreenPos": [0, 700], "DurationShow": 0.25, "DurationHide": 0.25)"));
    element->PlayShow();
    // A frame of zero length lets the slide take its starting position without moving on from it.
    Frame(0.0f);
    EXPECT_EQ(element->RectTransform()->AnchoredPosition(), glm::vec2(0, 700));
    Run(0.25f);
    // The slide returns to (0, 0), the position given in the element's rect.
    EXPECT_EQ(element->RectTransform()->AnchoredPosition(), glm::vec2(0, 0));
    element->PlayHide();
    Run(0.25f);
    EXPECT_EQ(element->RectTransform()->AnchoredPosition(), glm::vec2(0, 700));
}

TEST_F(GuiAnimTest, ARecalculatedHiddenPositionStaysPutOverManyCycles) {
    // A 200-wide panel tied to the left edge at x 150 hides 350 to the left of where it shows.
    BaseUIBehaviour* element = MakeElement(
        Anim(POSITION,
             R"("_recalculateOutOffScreenPos": true, "DurationShow": 0.125, "DurationHide": 0.125)"),
        "", FrontierTest::RectJson("[0, 0.5]", "[0, 0.5]", "[150, 0]", "[200, 100]"));
    auto* slide = element->GetComponent<PositionGuiAnim>();
    // The hidden x is 150 - 350 = -200 in each cycle. Repetition matters because measuring from
    // the hidden position instead of the shown one would drift, giving -200 - 350 = -550 the
    // second time.
    for (int cycle = 0; cycle < 3; ++cycle) {
        element->PlayShow();
        EXPECT_EQ(slide->OutOffScreenPos(), glm::vec2(-200, 0)) << "opening, cycle " << cycle;
        // Twice the slide's duration of 0.125, so the movement is over before the position is
        // read.
        Run(0.25f);
        EXPECT_EQ(element->RectTransform()->AnchoredPosition(), glm::vec2(150, 0)) << "cycle " << cycle;
        element->PlayHide();
        Run(0.25f);
        EXPECT_EQ(slide->OutOffScreenPos(), glm::vec2(-200, 0)) << "closing, cycle " << cycle;
    }
}

}  // namespace
