// The feedback overlays on the manual tween clock: flying icons, resource popups and toasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "framework/pooling/Pool.h"
#include "game/presentation/overlays/MessageContainer.h"
#include "game/presentation/overlays/MessageUI.h"
#include "game/presentation/overlays/PopupValueContainer.h"
#include "game/presentation/overlays/ResourceBubbleUI.h"
#include "game/presentation/overlays/ResourceBubblesContainer.h"
#include "game/presentation/overlays/ResourcePopup.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Game::Scripts::BubbleTypes;
using Game::Scripts::GameParamType;
using Game::Scripts::MessageContainer;
using Game::Scripts::MessageUI;
using Game::Scripts::PopupValueContainer;
using Game::Scripts::ResourceBubblesContainer;
using Game::Scripts::ResourceBubbleSetup;
using Game::Scripts::ResourcePopup;

// One simulated second takes 200 manual tween updates.
constexpr float STEP = 1.0f / 200.0f;

class OverlaysTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GeneralTools::Pooling::TemplateRegistry::Init();
    }

    // Advances the manual clock in small steps, calling each() after every step.
    template <class Each>
    static void Advance(float seconds, Each each) {
        // Counts down the time left. The small margin keeps a rounding remainder from being run as
        // one more full step.
        for (float left = seconds; left > 1e-6f; left -= STEP) {
            Engine::Tweens::ManualUpdate(STEP);
            each();
        }
    }
    static void Advance(float seconds) {
        Advance(seconds, [] {});
    }

    // Builds a container with two setups that share one target. Type 1 is the experience setup
    // with a fixed conversion of 1, and type 0 is the soft money setup whose conversion the caller
    // picks. Both name the child "Target", and both allow at most 10 icons. Init is called here,
    // so the container is ready for Show.
    ResourceBubblesContainer* Bubbles(int softConversion) {
        Engine::SceneObject* object = Build(R"({"name": "Bubbles", "components": [
            {"type": "Engine::RectTransform"},
            {"type": "Game::Scripts::ResourceBubblesContainer", "fields": {"_setups": [
                {"Type": 1, "Target": "Target", "Conversion": 1, "Max": 10},
                {"Type": 0, "Target": "Target", "Conversion": )" +
                                            std::to_string(softConversion) + R"(, "Max": 10}]}}],
            "children": [{"name": "Target", "components": [
                {"type": "Engine::RectTransform", "fields": {"_anchoredPosition": [300, 250]}}]}]})");
        auto* container = object->GetComponent<ResourceBubblesContainer>();
        container->Init();
        return container;
    }
};

TEST_F(OverlaysTest, ABurstSendsOneIconPerConversionClampedToItsMaximum) {
    struct Case {
        int Conversion;
        int Max;
        float Count;
        int Icons;
    };
    // A conversion of 0 or less counts as 1 and a maximum below 1 as 1.
    for (const Case c : {Case{1, 10, 25, 10}, Case{10, 10, 5, 1}, Case{1, 10, 3, 3}, Case{0, 10, 3, 3},
                         Case{-2, 10, 4, 4}, Case{1, 0, 5, 1}, Case{1, -3, 5, 1}, Case{4, 10, 9, 2}}) {
        ResourceBubbleSetup setup;
        setup.Conversion = c.Conversion;
        setup.Max = c.Max;
        // For example, 25 at conversion 1 is cut to the maximum of 10, 9 at conversion 4 gives 2,
        // and 5 at conversion 10 would be half an icon but still gives 1.
        EXPECT_EQ(ResourceBubblesContainer::IconCount(setup, c.Count), c.Icons)
            << "conversion " << c.Conversion << ", max " << c.Max << ", count " << c.Count;
    }
}

TEST_F(OverlaysTest, AFiveMoneyRewardWithConversionTenSendsOneIconAndNothingIsSentForNoAmount) {
    ResourceBubblesContainer* bubbles = Bubbles(10);
    bubbles->Show(BubbleTypes::Soft, 5.0f, glm::vec2(100.0f, 100.0f));
    EXPECT_EQ(bubbles->Bubbles().size(), 1u);
    // The clock never advances in this test, so the first icon stays in flight. A count that is
    // still 1 after the zero and negative amounts shows that they added nothing.
    bubbles->Show(BubbleTypes::Soft, 0.0f, glm::vec2(100.0f, 100.0f));
    bubbles->Show(BubbleTypes::Soft, -4.0f, glm::vec2(100.0f, 100.0f));
    bubbles->Show(BubbleTypes::Experience, 0);
    EXPECT_EQ(bubbles->Bubbles().size(), 1u);
}

TEST_F(OverlaysTest, EachIconLandsOnItsTargetAtItsDelayPlusThreePhasesAndGoesBackToThePool) {
    ResourceBubblesContainer* bubbles = Bubbles(1);
    // World position, because the icons are measured by their world position too.
    const glm::vec3 target = bubbles->Owner()->GetTransform()->Find("Target")->Position();
    std::vector<float> landings;
    // How far the nearest icon in flight is from the target as each one lands.
    std::vector<float> missedBy;
    float now = 0.0f;
    std::vector<Game::Scripts::ResourceBubbleUI*> icons;
    // The handler is added before Show and captures icons by reference, as that list is filled
    // only after Show returns. No icon can land in between, because the clock moves only in
    // Advance.
    bubbles->BubbleComplete.Add([&](BubbleTypes type) {
        EXPECT_EQ(type, BubbleTypes::Experience);
        landings.push_back(now);
        float nearest = 1e9f;
        for (auto* icon : icons) {
            nearest = std::min(nearest, glm::distance(icon->GetTransform()->Position(), target));
        }
        missedBy.push_back(nearest);
    });
    bubbles->Show(BubbleTypes::Experience, 3.0f, glm::vec2(100.0f, 100.0f));
    // This copy is needed because the container's own list is empty once all icons have landed.
    // The pointers remain usable afterwards, since landed icons are deactivated and go back to the
    // pool.
    icons = bubbles->Bubbles();
    ASSERT_EQ(icons.size(), 3u);
    // The counter grows after each tween update, so a landing is recorded with the time at which
    // its step began, one step early. One second is well past the last landing at about 0.64 s.
    Advance(1.0f, [&] { now += STEP; });
    ASSERT_EQ(landings.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The expected landings are 0.60, 0.62 and 0.64 s. The tolerance of two steps, 0.01 s,
        // covers the late counter and is still smaller than the 0.02 s between icons.
        EXPECT_NEAR(landings[i], 0.6f + 0.02f * static_cast<float>(i), 2.0f * STEP) << "icon " << i;
    }
    EXPECT_TRUE(bubbles->Bubbles().empty());
    for (auto* icon : icons) {
        EXPECT_FALSE(icon->Owner()->ActiveSelf());
    }
    for (const float miss : missedBy) {
        // Half a unit is tight next to a flight of some hundred units, so an icon that reports
        // completion before it arrives fails here.
        EXPECT_LT(miss, 0.5f);
    }
}

TEST_F(OverlaysTest, AResourcePopupReadsPlusTheAmountRisesThenFadesAndIsParked) {
    Engine::SceneObject* object = Build(R"({"name": "Popups", "components": [
        {"type": "Engine::RectTransform"}, {"type": "Game::Scripts::PopupValueContainer"}]})");
    auto* popups = object->GetComponent<PopupValueContainer>();
    popups->Init();
    const glm::vec3 at(2.0f, 0.9f, 3.0f);
    ResourcePopup* popup = popups->ShowResource(GameParamType::Wood, 3, at);
    ASSERT_NE(popup, nullptr);
    auto* text = popup->Owner()->GetTransform()->Find("Text")->Owner()->GetComponent<Engine::RichText>();
    EXPECT_EQ(text->Text(), "+3");
    auto* group = popup->Owner()->GetComponent<Engine::CanvasGroup>();
    Advance(0.5f);
    // Half a second lifts the popup by 0.5, from 0.9 to 1.4, while it is still opaque.
    EXPECT_NEAR(popup->GetTransform()->Position().y, at.y + 0.5f, 0.01f);
    EXPECT_NEAR(group->Alpha(), 1.0f, 0.02f);
    // At 0.75 s in total the fade is under way, but the popup has not been parked yet.
    Advance(0.25f);
    EXPECT_LT(group->Alpha(), 0.9f);
    EXPECT_TRUE(popup->Owner()->ActiveSelf());
    // This brings the total to 1.05 s, by which time the popup must be inactive.
    Advance(0.3f);
    EXPECT_FALSE(popup->Owner()->ActiveSelf());
}

TEST_F(OverlaysTest, ThreeToastsStackOldestHighestAndEachLeavesAfterAboutTwoPointSevenSeconds) {
    Engine::SceneObject* object = Build(R"({"name": "Messages", "components": [
        {"type": "Engine::RectTransform"}, {"type": "Game::Scripts::MessageContainer"}]})");
    auto* messages = object->GetComponent<MessageContainer>();
    messages->Init();
    for (const char* text : {"first", "second", "third"}) {
        messages->Show(text);
    }
    // Copied by value so that the toasts can still be checked after the container's list has
    // emptied.
    const std::vector<MessageUI*> toasts = messages->Messages();
    ASSERT_EQ(toasts.size(), 3u);
    Advance(0.6f);
    // Each newer toast pushes the older ones up by 120, so the first stands at 2 * 120 = 240 and
    // the last at 0.
    const float heights[] = {240.0f, 120.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(toasts[i]->RectTransform()->AnchoredPosition().y, heights[i], 0.5f) << "toast " << i;
    }
    float lowestAlpha = 1.0f;
    // The clock reaches 2.65 s, just before the toasts leave. The lowest alpha is sampled on every
    // step because a value below zero could last a single step and be missed at the end.
    Advance(2.05f, [&] { lowestAlpha = std::min(lowestAlpha, toasts[0]->BackAlpha()); });
    EXPECT_EQ(messages->Messages().size(), 3u);
    // The stepped fade stops at an invisible band, never below.
    EXPECT_FLOAT_EQ(lowestAlpha, 0.0f);
    // At 2.75 s all three are gone together, as they were shown without any clock time between
    // them.
    Advance(0.1f);
    EXPECT_TRUE(messages->Messages().empty());
    for (auto* toast : toasts) {
        EXPECT_FALSE(toast->Owner()->ActiveSelf());
    }
}

}  // namespace
