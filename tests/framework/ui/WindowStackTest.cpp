/*
 * Checks the stack of opened windows through frames, taps and key presses: which window takes
 * input, in what order opening and closing notify, and how animations, the backdrop and repeated
 * opens behave. A test builds its windows from template text before it calls StartRegistry,
 * because the registry takes in only what is below the root at that moment; GameUI::Init follows.
 * Callbacks and events write into the static JournalWindow::Journal, which the tests compare with
 * an expected list. Windows without a pop open at once, while animated ones need Run to play the
 * animation out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/CloseWindowButton.h"
#include "framework/ui/HUDOverlayContainer.h"
#include "framework/ui/ScaleGuiAnim.h"
#include "framework/ui/WindowBack.h"
#include "tests/framework/ui/UiTestFixture.h"
#include "tests/framework/ui/UiTestTypes.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using GeneralTools::UI::BaseWindow;
using GeneralTools::UI::GameUI;
using GeneralTools::UI::GUIState;
using Plugins::GeneralTools::Scripts::UI::BaseButton;
using UiTestTypes::JournalWindow;
using UiTestTypes::WindowA;
using UiTestTypes::WindowB;
using Journal = std::vector<std::string>;

// A 100 x 60 button at the given position of its parent's centre, with hot key A.
std::string ButtonJson(const std::string& name, const std::string& position) {
    // Both anchors sit at the parent's centre, so "[0, 0]" in a centred panel gives a button from
    // x 350 to 450 and y 270 to 330 on the 800 x 600 canvas. Name and position go in as raw text,
    // without escaping.
    return R"({"name": ")" + name + R"(", "components": [)" +
           FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", position, "[100, 60]") +
           R"(, {"type": "Engine::UiImage"}, {"type": "Engine::Button"},
              {"type": "Plugins::GeneralTools::Scripts::UI::BaseButton", "fields": {"HotKey": 65}}]})";
}

// A full-screen window with a canvas group. Its inner panel (300 x 200 at the given position, holding a
// button "<name>Button") is named "Window" when animated, so that the window gets the default pop.
std::string WindowJson(const std::string& name, const std::string& type, bool animated = false,
                       const std::string& panelPosition = "[0, 0]", const std::string& extraChildren = "") {
    // extraChildren is pasted right behind the panel inside the "children" array, so it must be
    // empty or begin with a comma, as the backdrop and close button texts do. Without that comma
    // the template text would not parse.
    return R"({"name": ")" + name + R"(", "components": [)" + FrontierTest::FullRectJson() +
           R"(, {"type": "Engine::CanvasGroup"}, {"type": ")" + type +
           R"(", "fields": {"_updatable": true}}], "children": [{"name": ")" +
           (animated ? "Window" : "Panel") + R"(", "components": [)" +
           FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", panelPosition, "[300, 200]") +
           R"(, {"type": "Engine::UiImage"}], "children": [)" + ButtonJson(name + "Button", "[0, 0]") + "]}" +
           extraChildren + "]}";
}

class WindowStackTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The journal is a static of the window types and outlives a test, so each test starts by
        // emptying it.
        JournalWindow::Journal.clear();
    }
    void TearDown() override {
        JournalWindow::Journal.clear();
        UiTest::TearDown();
    }

    // The default pop on the root: opens in 0.25 s, closes in 0.125 s.
    void AddDefaultPop() {
        // Both durations are whole multiples of the 1/64 s frame that Run uses, 16 frames to open
        // and 8 to close. Run(0.25f) therefore ends exactly with the opening, with no rounding
        // left over.
        auto* pop = _root->AddComponent<Plugins::GeneralTools::Scripts::UI::ScaleGuiAnim>();
        pop->DurationShow = 0.25f;
        pop->DurationHide = 0.125f;
    }

    template <class T>
    T* MakeWindow(const std::string& name, bool animated = false, const std::string& panelPosition = "[0, 0]",
                  const std::string& extraChildren = "") {
        // The type name written into the template is looked up among the registered components, so
        // a new T needs its own registration line in UiTestTypes.cpp.
        Engine::SceneObject* object =
            Build(WindowJson(name, Engine::TypeName<T>(), animated, panelPosition, extraChildren));
        return object->GetComponent<T>();
    }

    static BaseButton* ButtonOf(BaseWindow* window) {
        return window->GetComponentInChildren<BaseButton>(true);
    }

    // Counts the callback runs of a window's button and journals them.
    static void CountClicks(BaseWindow* window, int& clicks) {
        // Only the counter changes here, nothing is journaled. The callback holds clicks by
        // reference, so the counter must live as long as the button can still be pressed.
        ButtonOf(window)->SetCallback([&clicks] { ++clicks; });
    }

    // Call this after the opening steps that a test does not want in its journal: what happened
    // before is not recorded. The two static events report every window, so their handlers take
    // the name from the argument, while the per-window handlers carry the name with them.
    void ListenToEvents(JournalWindow* a, JournalWindow* b) {
        BaseWindow::WindowOpenedEvent().Add([](GeneralTools::UI::BaseUI* ui) {
            JournalWindow::Journal.push_back(ui->Owner()->Name() + ":WindowOpenedEvent");
        });
        BaseWindow::WindowClosedEvent().Add([](GeneralTools::UI::BaseUI* ui) {
            JournalWindow::Journal.push_back(ui->Owner()->Name() + ":WindowClosedEvent");
        });
        BaseWindow::InterruptInputEvent().Add(
            [] { JournalWindow::Journal.push_back("InterruptInputEvent"); });
        for (JournalWindow* window : {a, b}) {
            // Copied into each handler below, because this string is gone after the loop turn
            // while the handlers run later.
            const std::string name = window->Owner()->Name();
            window->Opened.Add([name] { JournalWindow::Journal.push_back(name + ":Opened"); });
            window->Closed.Add([name] { JournalWindow::Journal.push_back(name + ":Closed"); });
            window->AboveWindowOpened.Add([name](BaseWindow* above) {
                JournalWindow::Journal.push_back(name + ":AboveWindowOpened(" + above->Owner()->Name() + ")");
            });
            window->AboveWindowClosed.Add([name](BaseWindow* above) {
                JournalWindow::Journal.push_back(name + ":AboveWindowClosed(" + above->Owner()->Name() + ")");
            });
        }
    }
};

TEST_F(WindowStackTest, OnlyTheTopWindowTakesPointerInput) {
    // B's panel sits to the right, so a tap at the centre reaches A's button unless A refuses input.
    auto* a = MakeWindow<WindowA>("A");
    // Moved 250 to the right, B's panel covers x 500 to 800 and leaves the tap at x 400 free. If
    // A's button ignores that tap, the reason is A's place in the stack and not a panel lying over
    // it.
    auto* b = MakeWindow<WindowB>("B", false, "[250, 0]");
    StartRegistry();
    GameUI::Init();
    int clicksA = 0;
    CountClicks(a, clicksA);
    const glm::vec2 centre(400, 300);

    a->Open();
    Tap(centre);
    EXPECT_EQ(clicksA, 1);

    b->Open();
    // No frame runs between Open and these checks: input has to pass to the new top window within
    // the call itself.
    EXPECT_FALSE(a->TakesInput());
    EXPECT_TRUE(b->TakesInput());
    Tap(centre);
    EXPECT_EQ(clicksA, 1) << "a covered window must not take the tap";

    b->Close();
    EXPECT_TRUE(a->TakesInput());
    Tap(centre);
    EXPECT_EQ(clicksA, 2);
}

// With the pop in place the notifications split into two moments. The covered window hears of the
// opening or closing within the call, whereas the window's own Opened and Closed wait for the end
// of its animation.
TEST_F(WindowStackTest, OpeningAndClosingNotifyInOrder) {
    AddDefaultPop();
    auto* a = MakeWindow<WindowA>("A", true);
    auto* b = MakeWindow<WindowB>("B", true);
    StartRegistry();
    GameUI::Init();
    a->Open();
    // Twice the opening time of 0.25 s, so A has finished opening before the listeners are added
    // and its own events stay out of the journal.
    Run(0.5f);
    ListenToEvents(a, b);

    b->Open();
    EXPECT_EQ(JournalWindow::Journal, (Journal{"A:AboveWindowOpened(B)"}));
    EXPECT_FALSE(b->TakesInput()) << "no input while the opening animation plays";
    Run(0.25f);
    EXPECT_EQ(JournalWindow::Journal, (Journal{"A:AboveWindowOpened(B)", "B:Opened", "B:WindowOpenedEvent"}));
    EXPECT_TRUE(b->TakesInput());

    JournalWindow::Journal.clear();
    b->Close();
    EXPECT_EQ(JournalWindow::Journal,
              (Journal{"InterruptInputEvent", "B:Reset", "B:WindowClosedEvent", "A:AboveWindowClosed(B)"}));
    EXPECT_TRUE(b->Owner()->ActiveSelf()) << "the closing animation still plays";
    // B left the stack when Close was called, but its object stays active for the 8 frames of the
    // closing pop; Closed comes last and the object is then switched off.
    Run(0.125f);
    EXPECT_EQ(JournalWindow::Journal.back(), "B:Closed");
    EXPECT_FALSE(b->Owner()->ActiveSelf());
}

TEST_F(WindowStackTest, WindowsAnimateWhileTheGameIsPaused) {
    AddDefaultPop();
    auto* a = MakeWindow<WindowA>("A", true);
    StartRegistry();
    GameUI::Init();
    // With a time scale of 0 the game's clock stands still, so the pop can only advance on the
    // real seconds passed to each frame.
    Engine::Time::SetTimeScale(0.0f);
    bool opened = false;
    a->Opened.Add([&opened] { opened = true; });
    Engine::Transform* panel = a->GetTransform()->Find("Window");

    a->Open();
    // A frame of zero seconds lets the pop set its starting scale without moving on from it, so
    // 0.5 can be checked exactly.
    Frame(0.0f);
    EXPECT_NEAR(panel->LocalScale().x, 0.5f, 1e-4f);
    // Half of the 0.25 s opening: the panel has grown, but Opened must not have fired yet.
    Run(0.125f);
    EXPECT_GT(panel->LocalScale().x, 0.5f);
    EXPECT_FALSE(opened);
    Run(0.125f);
    EXPECT_TRUE(opened);
    EXPECT_NEAR(panel->LocalScale().x, 1.0f, 1e-4f);

    a->Close();
    Run(0.125f);
    EXPECT_FALSE(a->Owner()->ActiveSelf());
    EXPECT_EQ(a->State(), GUIState::Closed);
}

// Both buttons carry the same hot key, so only the stack can decide which callback runs.
TEST_F(WindowStackTest, HotKeysReachOnlyTheTopWindow) {
    auto* a = MakeWindow<WindowA>("A");
    auto* b = MakeWindow<WindowB>("B");
    StartRegistry();
    GameUI::Init();
    int clicksA = 0;
    int clicksB = 0;
    CountClicks(a, clicksA);
    CountClicks(b, clicksB);
    // One counter serves both click events, the static one of all buttons and B's own, and has to
    // stay at 0 for either.
    int events = 0;
    BaseButton::AnyButtonClickedEvent().Add([&events] { ++events; });
    ButtonOf(b)->ClickedEvent.Add([&events] { ++events; });
    a->Open();
    b->Open();

    PressKey(Engine::KeyCode::A);
    // PressKey has already run a frame with the key down. The expected count of 1 covers that
    // frame and this direct update together, so one press must not run the callback twice.
    GameUI::UpdateAll(1.0f / 60.0f);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(events, 0) << "a hot key calls the callback only";

    b->Close();
    PressKey(Engine::KeyCode::A);
    GameUI::UpdateAll(1.0f / 60.0f);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
}

TEST_F(WindowStackTest, ClosingAWindowBelowTheTopNotifiesNobody) {
    auto* a = MakeWindow<WindowA>("A");
    auto* b = MakeWindow<WindowB>("B");
    StartRegistry();
    GameUI::Init();
    a->Open();
    b->Open();
    ListenToEvents(a, b);

    // A lies under B here, so no AboveWindowClosed line may appear for either window. Without a
    // pop Closed follows within the call and comes before WindowClosedEvent, whereas an animated
    // close reports Closed at the end.
    a->Close();
    EXPECT_EQ(BaseWindow::TopWindow(), b);
    EXPECT_EQ(JournalWindow::Journal,
              (Journal{"InterruptInputEvent", "A:Reset", "A:Closed", "A:WindowClosedEvent"}));
    b->Close();
    EXPECT_TRUE(BaseWindow::GetOpenedWindows().empty());
    EXPECT_EQ(BaseWindow::TopWindow(), nullptr);
}

TEST_F(WindowStackTest, AWindowOutsideTheStackLeavesItAlone) {
    auto* a = MakeWindow<WindowA>("A");
    auto* b = MakeWindow<WindowB>("B");
    // Set before the window opens, so that B never enters the stack and A stays on top throughout.
    b->SetAddToOpenedStack(false);
    StartRegistry();
    GameUI::Init();
    a->Open();
    ListenToEvents(a, b);

    b->Open();
    b->Close();
    EXPECT_EQ(BaseWindow::TopWindow(), a);
    EXPECT_TRUE(a->TakesInput());
    for (const std::string& line : JournalWindow::Journal) {
        // rfind with position 0 looks at the start of the line only, so npos means that the line
        // is not one of A's. Lines of B and the shared InterruptInputEvent are allowed.
        EXPECT_EQ(line.rfind("A:", 0), std::string::npos) << line;
    }
}

TEST_F(WindowStackTest, SkippedAnimationsOpenAtOnceUnlessAWindowInsists) {
    AddDefaultPop();
    auto* a = MakeWindow<WindowA>("A", true);
    auto* insisting = MakeWindow<UiTestTypes::AlwaysAnimatedWindow>("Insisting", true);
    StartRegistry();
    GameUI::Init();
    // Going by what is expected below, true makes windows skip their animations. A has the
    // "Window" panel and the pop, yet must be Opened without a single frame, while the window
    // whose DontSkipAnims returns true still plays.
    BaseWindow::ForceWindowAnims = true;

    a->Open();
    EXPECT_EQ(a->ViewState(), JournalWindow::State::Opened);
    insisting->Open();
    EXPECT_EQ(insisting->ViewState(), JournalWindow::State::PlayingAnim);
    // Closing skips the animation as well: A's object is inactive as soon as the call returns.
    a->Close();
    EXPECT_FALSE(a->Owner()->ActiveSelf());
}

TEST_F(WindowStackTest, CloseWindowBeforeClosesOneWindow) {
    auto* a = MakeWindow<WindowA>("A");
    auto* b = MakeWindow<WindowB>("B");
    StartRegistry();
    GameUI::Init();
    a->Open();
    b->Open();

    // The stack is A, B and B is excepted, so A closes. Reopening A puts it above B, and the
    // second call then closes B.
    BaseWindow::CloseWindowBefore(b);
    EXPECT_TRUE(a->IsClosed());
    EXPECT_TRUE(b->IsOpened());
    a->Open();  // the stack is now B, A
    BaseWindow::CloseWindowBefore(a);
    EXPECT_TRUE(a->IsOpened()) << "the top window is the excepted one, so the one below it closes";
    EXPECT_TRUE(b->IsClosed());
}

// The panel covers x 250 to 550 and the close button, 40 in from the top right corner, x 730 to
// 790. The tap at (50, 50) misses both and can reach only the backdrop.
TEST_F(WindowStackTest, TappingTheBackdropPressesTheCloseButton) {
    const std::string backdrop =
        R"(, {"name": "Back", "components": [)" + FrontierTest::FullRectJson() +
        R"(, {"type": "Engine::UiImage"}, {"type": "GeneralTools::UI::WindowBack"}]})";
    const std::string closeButton = R"(, {"name": "Close", "components": [)" +
                                    FrontierTest::RectJson("[1, 1]", "[1, 1]", "[-40, -40]", "[60, 60]") +
                                    R"(, {"type": "Engine::UiImage"}, {"type": "Engine::Button"},
                                       {"type": "GeneralTools::UI::CloseWindowButton"}]})";
    auto* window = MakeWindow<UiTestTypes::ConfirmWindow>("Confirm", false, "[0, 0]", backdrop + closeButton);
    StartRegistry();
    GameUI::Init();
    bool backClicked = false;
    window->Back()->Clicked.Add([&backClicked] { backClicked = true; });
    window->Open();

    Tap({50, 50});
    EXPECT_TRUE(backClicked);
    EXPECT_TRUE(window->IsClosed());
    // ConfirmWindow writes its line before it passes the call on, so it must stand ahead of the
    // Reset line that closing adds. A backdrop that closed the window directly would leave no such
    // line.
    EXPECT_EQ(JournalWindow::Journal.front(), "Confirm:OnPressedClose");
}

TEST_F(WindowStackTest, OpeningWarnsAboutMissingInitialisationAndRepeats) {
    auto* a = MakeWindow<WindowA>("A");
    // GameUI::Init is left out on purpose: the first Open has to warn about it once and still open
    // the window.
    StartRegistry();
    LogCapture capture;

    a->Open();
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(a->IsOpened());
    a->Open();
    // The capture counts from the start of the test: one warning from the first Open plus two from
    // the second. The repeated call must not add A to the stack again, hence the size of 1 below.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3) << "a window warns twice about a second open";
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Gui WindowA is already opened"));
    EXPECT_EQ(BaseWindow::GetOpenedWindows().size(), 1u);

    // Although nothing here called GameUI::Init, A counts as initialised after being opened, so
    // this call is reported as a repeat.
    a->Init();
    EXPECT_TRUE(capture.Contains(LogLevel::Log, "Calling Init() for already initialized ui (WindowA)"));
}

}  // namespace
