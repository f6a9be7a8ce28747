/*
 * Checks how the UI registry finds, creates, initialises, updates and forgets UIs. A typical test
 * puts windows A and B into the scene, starts the registry over them, then asks the static GameUI
 * functions and compares the answers with the pointers it kept. The registry, the templates and
 * the resource root are reached through static calls, so the fixture sets them up before each test
 * and puts the templates and root back afterwards. The tests tell apart three moments: a window
 * merely registered, one initialised by Init, and one made from a template on demand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "framework/ui/HUDOverlayContainer.h"
#include "tests/framework/ui/UiTestFixture.h"
#include "tests/framework/ui/UiTestTypes.h"

namespace {

using GeneralTools::UI::BaseUI;
using GeneralTools::UI::BaseWindow;
using GeneralTools::UI::GameUI;
using GeneralTools::UI::GUIState;
using GeneralTools::UI::HUDOverlayContainer;
using UiTestTypes::JournalWindow;
using UiTestTypes::TemplateWindow;
using UiTestTypes::WindowA;
using UiTestTypes::WindowB;

// The name and type are pasted in unescaped, so neither may contain quotes. The rect comes first
// in the component list and the window second.
std::string SceneWindowJson(const std::string& name, const std::string& type) {
    return R"({"name": ")" + name + R"(", "components": [)" + FrontierTest::FullRectJson() +
           R"(, {"type": ")" + type + R"("}]})";
}

// The registry over a scene with windows A and B, and templates for the HUD overlay and a template-only
// window.
class GameUIRegistryTest : public FrontierTest::UiTest {
protected:
    // The resource root has to point at the test data before the template registry initialises,
    // which is why that call comes last.
    void SetUp() override {
        UiTest::SetUp();
        Engine::Templates::Reset();
        Engine::Resources::SetRoot(FRONTIER_SOURCE_DIR "/tests/data/ui");
        GeneralTools::Pooling::TemplateRegistry::Init();
    }
    void TearDown() override {
        UiTest::TearDown();
        Engine::Templates::Reset();
        // The root is process-wide, so leaving the test data in place would carry over into later
        // tests.
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    }

    // A is built before B and both before the registry starts. The order matters: the tests expect
    // A as the first match for a shared base type and {A, B} as the full list.
    void SceneWithTwoWindows() {
        _a = Build(SceneWindowJson("A", "UiTestTypes::WindowA"))->GetComponent<WindowA>();
        _b = Build(SceneWindowJson("B", "UiTestTypes::WindowB"))->GetComponent<WindowB>();
        StartRegistry();
    }

    int CountUnderRoot(const std::string& name) const {
        int count = 0;
        for (const auto& child : _root->Children()) {
            // A destroyed object can still sit in the child list, so it is left out of the count.
            // The conditional applies to the whole && expression.
            count += !child->IsDestroyed() && child->Name() == name ? 1 : 0;
        }
        return count;
    }

    // Null until SceneWithTwoWindows has run, so a test calls that before using either pointer.
    WindowA* _a = nullptr;
    WindowB* _b = nullptr;
};

TEST_F(GameUIRegistryTest, GetAnswersWithOneUiPerTypeAndCachesBaseTypes) {
    SceneWithTwoWindows();
    EXPECT_EQ(GameUI::Get<WindowA>(), _a);
    EXPECT_EQ(GameUI::Get<WindowA>(), _a);
    EXPECT_EQ(GameUI::Get<WindowB>(), _b);
    EXPECT_EQ(GameUI::Get<JournalWindow>(), _a) << "the first registered UI derived from the type";
    EXPECT_EQ(GameUI::GetAll<JournalWindow>(), (std::vector<JournalWindow*>{_a, _b}));
    EXPECT_TRUE(_a->IsNotInitialized()) << "Get does not initialise scene windows";
    EXPECT_FALSE(_a->Owner()->ActiveSelf()) << "the registry hides the scene's windows";
}

TEST_F(GameUIRegistryTest, AMissingUiIsMadeFromItsTemplateOnce) {
    SceneWithTwoWindows();
    auto* made = GameUI::Get<TemplateWindow>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GameUI::Get<TemplateWindow>(), made);
    // Unlike the scene's windows, which Get leaves uninitialised, a copy made from a template
    // comes back already initialised and closed.
    EXPECT_EQ(made->State(), GUIState::Closed);
    EXPECT_EQ(made->GetTransform()->Parent(), GameUI::Root());
    EXPECT_EQ(made->CustomAnims().size(), 1u) << "a template copy is active while it initialises";
    EXPECT_EQ(CountUnderRoot("TemplateWindow"), 1);
}

TEST_F(GameUIRegistryTest, AWindowTakenBeforeInitIsInitialisedWithTheSceneButOnlyAsAWindow) {
    SceneWithTwoWindows();
    auto* early = GameUI::GetBeforeInit<TemplateWindow>();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(GameUI::GetBeforeInit<TemplateWindow>(), early);
    EXPECT_TRUE(early->IsNotInitialized());

    GameUI::Init();
    EXPECT_EQ(early->State(), GUIState::Closed);
    EXPECT_EQ(_a->State(), GUIState::Closed);
    EXPECT_NE(GameUI::Get<TemplateWindow>(), early) << "it is registered as a window only";
    // One object is the early window and the other is the copy that Get has just made, since Get
    // did not accept the early one.
    EXPECT_EQ(CountUnderRoot("TemplateWindow"), 2);
}

TEST_F(GameUIRegistryTest, InitRunsOnce) {
    SceneWithTwoWindows();
    GameUI::Init();
    _a->Open();
    _a->Close();
    GameUI::Init();
    EXPECT_TRUE(GameUI::IsInitialized());
    EXPECT_EQ(_a->State(), GUIState::Closed);
}

TEST_F(GameUIRegistryTest, AnOverlayMadeFromItsTemplateFindsItselfWhileInitialising) {
    SceneWithTwoWindows();
    // The overlay's own initialisation asks the registry for the overlay, which is being made.
    auto* overlay = GameUI::Get<HUDOverlayContainer>();
    ASSERT_NE(overlay, nullptr);
    // A count of one shows that the nested request was answered with the overlay under
    // construction instead of starting a second copy.
    EXPECT_EQ(CountUnderRoot("HudOverlay"), 1);
    EXPECT_EQ(BaseWindow::HudOverlay(), overlay);
    EXPECT_TRUE(overlay->Owner()->ActiveSelf()) << "the overlay stays visible while closed";

    GameUI::Init();
    EXPECT_EQ(BaseWindow::HudOverlay(), overlay) << "the windows find the same overlay";
    EXPECT_EQ(CountUnderRoot("HudOverlay"), 1);
}

TEST_F(GameUIRegistryTest, DestroyForgetsEveryAnswerWithTheDestroyedUi) {
    SceneWithTwoWindows();
    GameUI::Init();
    // This request is also preparation: it makes the registry answer JournalWindow with A, so the
    // same question after the destruction would expose a remembered pointer.
    ASSERT_EQ(GameUI::Get<JournalWindow>(), _a);
    _a->Open();

    // From here on _a refers to a destroyed window, so the checks use only the registry and _b.
    GameUI::Destroy<WindowA>();
    EXPECT_TRUE(BaseWindow::GetOpenedWindows().empty()) << "an opened UI is closed first";
    EXPECT_EQ(GameUI::Get<JournalWindow>(), _b) << "the base-type answer must not stay with the destroyed UI";
    EXPECT_EQ(GameUI::GetAll<WindowA>().size(), 0u);
    EXPECT_EQ(GameUI::AllWindows().size(), 1u);
}

TEST_F(GameUIRegistryTest, UpdatesReachTheOpenedUpdatableUisOnly) {
    SceneWithTwoWindows();
    GameUI::Init();
    // Derives from BaseUI directly, so it also shows that updates are not limited to windows.
    struct Counter : GeneralTools::UI::BaseUI {
        int Updates = 0;
        void UpdateMe(float) override { ++Updates; }
    };
    // The counter is added by its C++ type, so the JSON needs no name for this local struct. It
    // joins after GameUI::Init has run, hence its own Init call below.
    auto* counter = Build(SceneWindowJson("Counter", "Engine::CanvasGroup"))->AddComponent<Counter>();
    counter->SetUpdatable(true);
    counter->Init();

    GameUI::UpdateAll(0.1f);
    EXPECT_EQ(counter->Updates, 0);
    counter->Open();
    GameUI::UpdateAll(0.1f);
    GameUI::UpdateAll(0.1f);
    counter->Close();
    GameUI::UpdateAll(0.1f);
    // Of the four UpdateAll calls, one comes before opening and one after closing; the two in
    // between are the ones counted.
    EXPECT_EQ(counter->Updates, 2);
}

}  // namespace
