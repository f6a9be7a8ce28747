// The tutorial finger on buttons and elements of a screen canvas: its placement from the arguments, the
// element's own anchor and the finger's defaults; one finger at a time; the first click takes it away.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "framework/pooling/TemplateRegistry.h"
#include "game/presentation/tutorial/CustomTutorialFingerAnchor.h"
#include "game/presentation/tutorial/TutorialFinger.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Game::Scripts::CustomTutorialFingerAnchor;
using Game::Scripts::TutorialFinger;
using Plugins::GeneralTools::Scripts::UI::BaseButton;

// Builds the JSON of a button with a scale of 1.5 and a turn of 10 degrees, the same values the
// placement test expects of a finger when there is no anchor. The extra text is pasted straight
// after the last component, so it has to start with a comma.
std::string ButtonJson(const std::string& name, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "transform": {"scale": [1.5, 1.5, 1], "rotation": [0, 0, 10]},
               "components": [)" +
           FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", "[0, 0]", "[100, 100]") +
           R"(, {"type": "Engine::UiImage"}, {"type": "Engine::Button"},
               {"type": "Plugins::GeneralTools::Scripts::UI::BaseButton", "fields": {"_image": null}})" +
           extra + "]}";
}

// Its scale of 2 and rotation of 30 differ from the button's 1.5 and 10, so a result shows which
// source was used.
const std::string ANCHOR = R"(, {"type": "Game::Scripts::CustomTutorialFingerAnchor",
    "fields": {"Anchor": [5, 7], "Scale": [2, 2, 2], "Rotation": [0, 0, 30]}})";

class TutorialFingerTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GeneralTools::Pooling::TemplateRegistry::Init();
    }

    BaseButton* MakeButton(const std::string& name, const std::string& extra = "") {
        return Build(ButtonJson(name, extra))->GetComponent<BaseButton>();
    }

    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1
    // for a match; taking the absolute value accepts both.
    static void ExpectRotation(const Engine::Transform& transform, float degreesZ) {
        const glm::quat expected(glm::radians(glm::vec3(0.0f, 0.0f, degreesZ)));
        EXPECT_NEAR(std::abs(glm::dot(transform.Rotation(), expected)), 1.0f, 1e-4f);
    }
};

TEST_F(TutorialFingerTest, TheFingerStandsWhereTheArgumentsTheAnchorOrItsDefaultsSay) {
    // Position is what the caller passes, and the three fields after it are what the finger must
    // end up with. A position of (0, 0) counts as none given: the finger then takes the anchor's
    // (5, 7) or, without an anchor, its default (0, 30). A given position replaces only the place,
    // while scale and rotation still come from the anchor or the defaults.
    struct Case {
        const char* Name;
        bool WithAnchor;
        glm::vec2 Position;
        glm::vec2 Anchored;
        glm::vec3 Scale;
        float RotationZ;
    };
    const Case cases[] = {
        {"anchor, no position", true, {0, 0}, {5, 7}, {2, 2, 2}, 30},
        {"anchor and a position", true, {10, 20}, {10, 20}, {2, 2, 2}, 30},
        {"defaults, no position", false, {0, 0}, {0, 30}, {1.5f, 1.5f, 1}, 10},
        {"defaults and a position", false, {10, 20}, {10, 20}, {1.5f, 1.5f, 1}, 10},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        // Each row gets a button of its own. The finger of the previous row is still up at this
        // point, so Current has to be read again after each ShowOnHud.
        BaseButton* button = MakeButton(row.Name, row.WithAnchor ? ANCHOR : "");
        TutorialFinger::ShowOnHud(button, row.Position);
        TutorialFinger* finger = TutorialFinger::Current();
        ASSERT_NE(finger, nullptr);
        EXPECT_EQ(finger->GetTransform()->Parent(), button->GetTransform());
        EXPECT_EQ(finger->RectTransform()->AnchoredPosition(), row.Anchored);
        EXPECT_EQ(finger->GetTransform()->LocalScale(), row.Scale);
        ExpectRotation(*finger->GetTransform(), row.RotationZ);
    }
}

TEST_F(TutorialFingerTest, ASecondFingerRemovesTheFirstAndTheFirstClickRemovesIt) {
    BaseButton* first = MakeButton("First");
    BaseButton* second = MakeButton("Second");
    TutorialFinger::ShowOnHud(first, {0, 0});
    // A Ref turns false once its object is gone, which a raw pointer could not tell. That is how
    // the test sees the first finger disappear when the second is shown.
    const Engine::Ref<TutorialFinger> firstFinger(TutorialFinger::Current());
    TutorialFinger::ShowOnHud(second, {0, 0});
    EXPECT_FALSE(firstFinger);
    const Engine::Ref<TutorialFinger> secondFinger(TutorialFinger::Current());
    ASSERT_TRUE(secondFinger);
    EXPECT_EQ(secondFinger->TargetButton(), second);

    // The first button no longer holds a finger.
    first->SimulateClick();
    // Clicking the first button must not take away a finger that has since moved on to the second.
    EXPECT_TRUE(secondFinger);
    second->SimulateClick();
    EXPECT_FALSE(secondFinger);
    EXPECT_EQ(TutorialFinger::Current(), nullptr);
}

TEST_F(TutorialFingerTest, ShowFindsTheButtonBelowAnElementAndAnElementWithoutOneKeepsTheFinger) {
    // The panel has no button itself; the only one is on its child, so Show has to search
    // downwards.
    auto* panel = Build(R"({"name": "Panel", "components": [)" + FrontierTest::FullRectJson() + R"(],
        "children": [)" +
                        ButtonJson("Inner") + "]}");
    // The component is added here just to have a UI element on the panel that can be passed to
    // Show.
    auto* element = panel->AddComponent<CustomTutorialFingerAnchor>();
    TutorialFinger::Show(element, {0, 0});
    TutorialFinger* finger = TutorialFinger::Current();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->TargetButton(), panel->GetComponentInChildren<BaseButton>());

    auto* empty = Build(R"({"name": "Empty", "components": [)" + FrontierTest::FullRectJson() + "]}");
    TutorialFinger::Show(empty->AddComponent<CustomTutorialFingerAnchor>(), {0, 0});
    // Comparing with the earlier pointer shows that the old finger was kept, not removed and
    // replaced by a new one.
    EXPECT_EQ(TutorialFinger::Current(), finger);
}

TEST_F(TutorialFingerTest, AFingerOnAnElementIsNotBoundToAClick) {
    auto* element = Build(R"({"name": "Element", "components": [)" + FrontierTest::FullRectJson() + "]}");
    TutorialFinger::ShowOnUi(element->AddComponent<CustomTutorialFingerAnchor>(), {3, 4});
    ASSERT_NE(TutorialFinger::Current(), nullptr);
    // With no target button there is no click that could remove this finger, so it stays until
    // RemoveFinger is called or another finger takes its place.
    EXPECT_EQ(TutorialFinger::Current()->TargetButton(), nullptr);
    TutorialFinger::RemoveFinger();
    EXPECT_EQ(TutorialFinger::Current(), nullptr);
}

}  // namespace
