/*
 * Drives buttons and self-sizing labels with simulated pointer, key and time input, and checks
 * what runs, how often and in which order. The elements are built from JSON around the screen's
 * centre, so that a tap at CENTRE hits them. A click can come from the toolkit button, from the
 * tap test of an item that has none, from a hot key, or from a repeater while the pointer is held.
 * The tests therefore build an element, attach callbacks, feed input, let frames run and compare
 * counts or a journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/ButtonClickRepeater.h"
#include "framework/ui/TextAutoSize.h"
#include "tests/framework/localization/LocalizationTestAsset.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace UiButtonTestTypes {

// Counts its taps.
class TapCounter : public Plugins::GeneralTools::Scripts::UI::InteractableUIItem {
public:
    int Taps = 0;
    void OnClick() override { ++Taps; }
};

}  // namespace UiButtonTestTypes

FRONTIER_REGISTER_COMPONENT(UiButtonTestTypes::TapCounter)

namespace {

using Plugins::GeneralTools::Scripts::UI::BaseButton;
using Plugins::GeneralTools::Scripts::UI::ButtonClickRepeater;
using Plugins::GeneralTools::Scripts::UI::TextAutoSize;
using UiButtonTestTypes::TapCounter;
using Journal = std::vector<std::string>;

const glm::vec2 CENTRE(400, 300);

// A 100 x 100 element at the screen's centre with an image and the given extra components.
std::string ElementJson(const std::string& components, const std::string& children = "") {
    // The components text follows an existing entry and must begin with its own comma, while the
    // children text fills an empty list and must not.
    return R"({"name": "Element", "components": [)" +
           FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", "[0, 0]", "[100, 100]") +
           R"(, {"type": "Engine::UiImage"})" + components + R"(], "children": [)" + children + "]}";
}

// The comma before buttonFields is added here, but extra must bring its own. The label is not a
// raycast target, so it does not take taps meant for the element beneath it.
std::string ButtonJson(const std::string& buttonFields = "", const std::string& extra = "") {
    return ElementJson(
        R"(, {"type": "Engine::Button"}, {"type": "Plugins::GeneralTools::Scripts::UI::BaseButton",
                          "fields": {"_image": "", "_text": "Label")" +
            (buttonFields.empty() ? "" : ", " + buttonFields) + "}}" + extra,
        R"({"name": "Label", "components": [)" + FrontierTest::FullRectJson() +
            R"(, {"type": "Engine::RichText", "fields": {"_text": "Buy", "_raycastTarget": false}}]})");
}

class ButtonTest : public FrontierTest::UiTest {
protected:
    BaseButton* MakeButton(const std::string& buttonFields = "", const std::string& extra = "") {
        return Build(ButtonJson(buttonFields, extra))->GetComponent<BaseButton>();
    }

    // A press released after the given seconds of game time.
    static void Hold(glm::vec2 at, float seconds) {
        Press(at);
        // The release is handed in before the frame runs, so the whole hold passes within one
        // frame of the given length.
        Engine::Input::Current().ReleasePointer(at);
        Frame(seconds);
    }
};

// The order is fixed: the button's own callback, its own event, the event shared by the class, and
// last the sound.
TEST_F(ButtonTest, AClickRunsCallbackThenItsEventsThenTheSound) {
    BaseButton* button = MakeButton(R"("_clickSound": 7)");
    Journal journal;
    button->SetCallback([&journal] { journal.push_back("Callback"); });
    button->ClickedEvent.Add([&journal] { journal.push_back("ClickedEvent"); });
    // This event and the sound event belong to the class and not to the button, so listeners hear
    // them without knowing which button will be clicked.
    BaseButton::AnyButtonClickedEvent().Add([&journal] { journal.push_back("AnyButtonClickedEvent"); });
    BaseButton::ClickSoundEvent().Add(
        [&journal](int sound) { journal.push_back("ClickSoundEvent(" + std::to_string(sound) + ")"); });

    Tap(CENTRE);
    // The whole journal is compared, so a second click from another route would show up as extra
    // entries.
    EXPECT_EQ(journal, (Journal{"Callback", "ClickedEvent", "AnyButtonClickedEvent", "ClickSoundEvent(7)"}))
        << "one tap clicks once: through the toolkit button, never through the tap test";
}

TEST_F(ButtonTest, AButtonWithoutSoundRaisesNoSoundEvent) {
    BaseButton* button = MakeButton();
    int sounds = 0;
    BaseButton::ClickSoundEvent().Add([&sounds](int) { ++sounds; });
    // The button was built without a click sound, and the click is made directly, with no pointer
    // involved.
    button->SimulateClick();
    EXPECT_EQ(sounds, 0);
}

// TimeScale is set before the hold, so the game time that passes is Seconds multiplied by it.
struct HoldCase {
    const char* Name;
    float TimeScale;
    float Seconds;
    int Taps;
};

class TapThresholdTest : public ButtonTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(TapThresholdTest, APressShorterThanTheClickTimeIsATap) {
    // TapCounter has no toolkit button beside it, so its clicks must come from the tap test, which
    // measures how long the press lasted.
    auto* item =
        Build(ElementJson(R"(, {"type": "UiButtonTestTypes::TapCounter"})"))->GetComponent<TapCounter>();
    Engine::Time::SetTimeScale(GetParam().TimeScale);
    Hold(CENTRE, GetParam().Seconds);
    EXPECT_EQ(item->Taps, GetParam().Taps);
}

// The limit of 0.4 s is exclusive: 0.39 is a tap and 0.4 is not. With the time scale at 0, a hold
// of 2 s lasts 0 s of game time and still counts as a tap.
INSTANTIATE_TEST_SUITE_P(Holds, TapThresholdTest,
                         ::testing::Values(HoldCase{"Short", 1.0f, 0.1f, 1},
                                           HoldCase{"JustBelow", 1.0f, 0.39f, 1},
                                           HoldCase{"AtTheLimit", 1.0f, 0.4f, 0},
                                           HoldCase{"Long", 1.0f, 2.0f, 0},
                                           HoldCase{"LongWhilePaused", 0.0f, 2.0f, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ButtonTest, ANonInteractableButtonIgnoresPointerAndHotKey) {
    BaseButton* button = MakeButton();
    Journal journal;
    button->SetCallback([&journal] { journal.push_back("Callback"); });
    button->OnEnter = [&journal] { journal.push_back("OnEnter"); };
    button->OnDown = [&journal] { journal.push_back("OnDown"); };
    button->OnUp = [&journal] { journal.push_back("OnUp"); };
    button->OnExit = [&journal] { journal.push_back("OnExit"); };
    button->SetHotKey(Engine::KeyCode::B);
    button->SetInteractable(false);

    // The tap gives the enter, down, up and click reactions a chance to run, and moving away to
    // (10, 10) gives the exit one.
    Tap(CENTRE);
    Engine::Input::Current().MovePointer({10, 10});
    Frame();
    // The key press, the manual update and the simulated click cover the ways to click that need
    // no pointer.
    PressKey(Engine::KeyCode::B);
    button->UpdateMe(0.0f);
    button->SimulateClick();
    EXPECT_TRUE(journal.empty());

    // The second half shows that the silence above came from the switch and not from hooks that
    // were never connected.
    button->SetInteractable(true);
    Engine::Input::Current().MovePointer(CENTRE);
    Frame();
    Tap(CENTRE);
    // Up comes before the click callback. OnExit is missing because the pointer stays on the
    // button.
    EXPECT_EQ(journal, (Journal{"OnEnter", "OnDown", "OnUp", "Callback"}));
}

TEST_F(ButtonTest, TheTutorialGateLetsOnlyItsButtonClickOnce) {
    BaseButton* gated = MakeButton();
    // Both buttons lie at the same place, so the test clicks them by call; a tap at the centre
    // could not choose between them.
    BaseButton* other = Build(ButtonJson())->GetComponent<BaseButton>();
    int gatedClicks = 0;
    int otherClicks = 0;
    gated->SetCallback([&gatedClicks] { ++gatedClicks; });
    other->SetCallback([&otherClicks] { ++otherClicks; });
    // The gate is static and affects every button: while it names one, clicks on the others are
    // dropped.
    BaseButton::AllowedTutorialButton = gated;

    other->SimulateClick();
    EXPECT_EQ(otherClicks, 0);
    gated->SimulateClick();
    EXPECT_EQ(gatedClicks, 1);
    // The allowed click opens the gate again, so the other button works from here on. Its earlier
    // click was dropped and not kept for later, which is why its count ends at 1.
    EXPECT_FALSE(BaseButton::AllowedTutorialButton);
    other->SimulateClick();
    EXPECT_EQ(otherClicks, 1);
}

// A consumer that buys while it can afford: each click redraws the button, interactable while money lasts.
struct Shop {
    BaseButton* Button = nullptr;
    int Money = 0;
    std::vector<double> ClickTimes;
    void Buy() {
        // The time is noted on each purchase, so the list gives both the number of clicks and
        // their spacing.
        ClickTimes.push_back(Engine::Time::TimeSinceStart());
        --Money;
        // When the money reaches 0 the button is switched off from within its own click callback,
        // which a repeater has to cope with.
        Button->SetInteractable(Money > 0);
    }
};

// The first repeat comes 0.8 s after the press and the following ones 0.2 s apart.
TEST_F(ButtonTest, HoldingRepeatsAfterTheFirstDelayThenEveryRepeatDelay) {
    BaseButton* button =
        MakeButton("", R"(, {"type": "Plugins::GeneralTools::Scripts::UI::ButtonClickRepeater"})");
    // With 100 coins the shop never switches the button off during this hold.
    Shop shop{button, 100, {}};
    button->SetCallback([&shop] { shop.Buy(); });

    Engine::Input::Current().PressPointer(CENTRE);
    // The press is only handed in here and takes effect in the next frame, so the hold is counted
    // from one step of 1/64 s later.
    const double pressedAt = Engine::Time::TimeSinceStart() + 1.0 / 64.0;
    // Holding for 1.5 s covers the repeats at 0.8, 1.0, 1.2 and 1.4 s and ends before the one due
    // at 1.6 s.
    Run(1.5f);
    Engine::Input::Current().ReleasePointer(CENTRE);
    Frame(1.0f / 64.0f);
    // Half a second is longer than the repeat delay, so a repeater that kept going after the
    // release would add clicks.
    Run(0.5f);

    ASSERT_EQ(shop.ClickTimes.size(), 4u) << "repeats at 0.8, 1.0, 1.2 and 1.4 s; the release adds none";
    const double expected[] = {0.8, 1.0, 1.2, 1.4};
    for (size_t i = 0; i < 4; ++i) {
        // A repeat can fire only when a frame runs, so it may be up to one step late; the extra
        // 1e-6 absorbs rounding.
        EXPECT_NEAR(shop.ClickTimes[i] - pressedAt, expected[i], 1.0 / 64.0 + 1e-6) << "repeat " << i;
    }
}

TEST_F(ButtonTest, RepeatingStopsWhenTheButtonTurnsOff) {
    BaseButton* button =
        MakeButton("", R"(, {"type": "Plugins::GeneralTools::Scripts::UI::ButtonClickRepeater"})");
    // Two coins pay for the repeats at 0.8 and 1.0 s. The second one switches the button off, and
    // the rest of the 2 s hold must add nothing.
    Shop shop{button, 2, {}};
    button->SetCallback([&shop] { shop.Buy(); });

    Engine::Input::Current().PressPointer(CENTRE);
    Run(2.0f);
    Engine::Input::Current().ReleasePointer(CENTRE);
    Frame(1.0f / 64.0f);
    EXPECT_EQ(shop.ClickTimes.size(), 2u);
    // The repeater must be back in its waiting state, ready for the next press, and not stuck in
    // the middle of a hold.
    EXPECT_EQ(button->GetComponent<ButtonClickRepeater>()->CurrentState(),
              ButtonClickRepeater::State::Waiting);
}

// After a repeat, the click made by the release is swallowed so that a hold does not end in one
// purchase too many. That mark must not outlive the hold, or it would eat the next real tap.
TEST_F(ButtonTest, AfterARepeatThatTurnedTheButtonOffTheNextTapStillClicks) {
    BaseButton* button =
        MakeButton("", R"(, {"type": "Plugins::GeneralTools::Scripts::UI::ButtonClickRepeater"})");
    // One coin pays for the repeat at 0.8 s, which leaves the button off when the pointer is
    // released.
    Shop shop{button, 1, {}};
    button->SetCallback([&shop] { shop.Buy(); });
    Engine::Input::Current().PressPointer(CENTRE);
    Run(1.0f);
    Engine::Input::Current().ReleasePointer(CENTRE);
    Frame(1.0f / 64.0f);
    // The count is asserted first, so the second click below can come only from the tap.
    ASSERT_EQ(shop.ClickTimes.size(), 1u);

    // The release of a button that is off makes no toolkit click, so nothing consumed the swallow.
    shop.Money = 5;
    button->SetInteractable(true);
    Tap(CENTRE);
    EXPECT_EQ(shop.ClickTimes.size(), 2u) << "a genuine tap must not be swallowed";
}

// A 4 x 4 texture whose left half is transparent and right half opaque.
std::shared_ptr<Engine::Sprite> HalfTransparentSprite() {
    auto texture = std::make_shared<Engine::Texture>("half", 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Columns 0 and 1 are clear, columns 2 and 3 white.
            texture->SetPixel(x, y, x < 2 ? Engine::Color::Clear() : Engine::Color::White());
        }
    }
    return Engine::Sprite::Whole(texture, "half");
}

TEST_F(ButtonTest, TransparentPixelsOfTheImageDoNotClick) {
    BaseButton* button = MakeButton(R"("_ignoreTransparentPixel": true)");
    button->SetSprite(HalfTransparentSprite());
    int clicks = 0;
    button->SetCallback([&clicks] { ++clicks; });

    // The element spans 350 to 450 across, so x = 370 lies 20 units from its left edge, which is
    // 20 / 100 * 4 = 0.8 and falls in the clear column 0.
    Tap(CENTRE + glm::vec2(-30, 20));
    EXPECT_EQ(clicks, 0) << "left half: transparent";
    // x = 430 lies 80 units from the left edge, which gives 3.2 and the white column 3. Counted
    // from the centre it would be 30 units, or 1.2, a clear column, and the click would be lost.
    Tap(CENTRE + glm::vec2(30, -20));
    EXPECT_EQ(clicks, 1) << "right half: opaque, read from the rect's corner, not its pivot";
}

TEST_F(ButtonTest, AnUnreadableImageCountsAsOpaque) {
    BaseButton* button = MakeButton(R"("_ignoreTransparentPixel": true)");
    auto sprite = HalfTransparentSprite();
    // With its pixels unreadable, the transparency test has nothing to look at. The button then
    // accepts the click and logs an error instead of going dead.
    sprite->Texture->SetReadable(false);
    button->SetSprite(sprite);
    int clicks = 0;
    button->SetCallback([&clicks] { ++clicks; });
    Engine::LogCapture capture;

    // This spot is on the clear half, where a readable image would have refused the click.
    Tap(CENTRE + glm::vec2(-30, 0));
    EXPECT_EQ(clicks, 1);
    // The message names the scene object that carries the image, here Element.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Image: Element is not readable"));
}

TEST_F(ButtonTest, SetTextTranslatesKnownTokens) {
    // The asset maps the token to its Russian and English texts, in that order.
    TestSupport::LocalizationTestAsset asset({{"buy_token", {"Купить", "Buy now"}}});
    // English is chosen before the button is built, so the texts expected below are the second of
    // the pair.
    GeneralTools::Localization::Localization::ApplyLanguage(GeneralTools::Localization::Language::En);
    BaseButton* button = MakeButton(R"("_localizationToken": "buy_token")");

    button->SetText("buy_token");
    EXPECT_EQ(button->Text(), "Buy now");
    // Text that is not a known token is shown as it stands.
    button->SetText("Plain words");
    EXPECT_EQ(button->Text(), "Plain words");
    // Refreshing goes back to the token set in the button's fields and so replaces the plain words
    // set by hand.
    button->UpdateLocalization();
    EXPECT_EQ(button->Text(), "Buy now");
}

TEST_F(ButtonTest, EnabledSwitchesTheToolkitButton) {
    BaseButton* button = MakeButton();
    button->SetEnabled(false);
    // The off state is read from the toolkit button and the on state through the wrapper, so both
    // sides must follow the same switch.
    EXPECT_FALSE(button->ToolkitButton()->Enabled());
    button->SetEnabled(true);
    EXPECT_TRUE(button->Enabled());
}

struct FitCase {
    const char* Name;
    std::string Fields;
    // Expected width from the label's measured width w.
    float (*Width)(float w);
};

class TextAutoSizeTest : public ButtonTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TextAutoSizeTest, TheRectFitsItsLabel) {
    // The plate starts 10 wide, and its label does not wrap, so the preferred width is that of a
    // single line.
    Engine::SceneObject* plate =
        Build(R"({"name": "Plate", "components": [)" +
              FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", "[0, 0]", "[10, 10]") +
              R"(, {"type": "Plugins::GeneralTools::Scripts::UI::TextAutoSize",
                                             "fields": {"_text": "Label", "_targetRect": "", )" +
              GetParam().Fields + R"(}}], "children": [{"name": "Label", "components": [)" +
              FrontierTest::RectJson("[0, 0]", "[1, 1]", "[0, 0]", "[0, 0]") +
              R"(, {"type": "Engine::RichText", "fields": {"_fontSize": 20, "_wrap": false}}]}]})");
    auto* fit = plate->GetComponent<TextAutoSize>();
    // The width is read without running a frame, so setting the text must refit the rect at once.
    fit->SetText("Hi");
    // The width is measured on the same label with the same text, which keeps the expectation free
    // of font metrics.
    const float measured = fit->TextLabel()->GetPreferredValues("Hi").x;
    EXPECT_FLOAT_EQ(plate->GetComponent<Engine::RectTransform>()->SizeDelta().x, GetParam().Width(measured));
}

// The width is rounded up to an even number, so 17.3 would become 18, and the offset is added
// after that, giving 30 with an offset of 12. The minimum of 100 and the maximum of 10 replace the
// measured width, which relies on "Hi" being between those two.
INSTANTIATE_TEST_SUITE_P(
    Bounds, TextAutoSizeTest,
    ::testing::Values(FitCase{"RoundedUpToEven", R"("_minSize": [0, 0])",
                              [](float w) { return 2.0f * std::ceil(w / 2.0f); }},
                      FitCase{"MinWidth", R"("_minSize": [100, 0])", [](float) { return 100.0f; }},
                      FitCase{"MaxWidth", R"("_maxSize": [10, 0])", [](float) { return 10.0f; }},
                      FitCase{"Offset", R"("_offset": [12, 0])",
                              [](float w) { return 2.0f * std::ceil(w / 2.0f) + 12.0f; }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
