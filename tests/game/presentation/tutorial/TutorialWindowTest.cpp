// The tutorial window from its template: the typewriter runs on the clock that ignores the time scale, and
// a tutorial without its panel is logged.
#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/presentation/tutorial/TutorialWindow.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Game::Scripts::TutorialType;
using Game::Scripts::TutorialWindow;

class TutorialWindowTest : public FrontierTest::UiTest {
protected:
    // The window is built below a full-size holder, as a nested template, and Init is called by
    // hand before the test gets it.
    TutorialWindow* MakeWindow() {
        auto* holder = Build(R"({"name": "Holder", "components": [)" + FrontierTest::FullRectJson() +
                             R"(], "children": [{"template": "Tutorial/TutorialWindow"}]})");
        auto* window = holder->GetComponentInChildren<TutorialWindow>(true);
        window->Init();
        return window;
    }
};

// Forty characters in 1.2 seconds is 0.03 seconds each, so 0.6 seconds should show about 20.
TEST_F(TutorialWindowTest, TheTypewriterShowsFortyCharactersInOnePointTwoSecondsWhateverTheTimeScale) {
    auto* label =
        Build(
            R"({"name": "Label", "components": [)" + FrontierTest::FullRectJson() +
            R"(, {"type": "Engine::RichText", "fields": {"_text": "0123456789012345678901234567890123456789"}}]})")
            ->GetComponent<Engine::RichText>();
    ASSERT_EQ(label->CharacterCount(), 40);
    int completed = 0;
    TutorialWindow::PlayTextAnim(label, TutorialWindow::TIP_CHAR_ANIM_DURATION,
                                 [&completed] { ++completed; });
    // At scale 0 a scaled clock would stand still, so any progress below comes from the unscaled
    // one.
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.0f);
    EXPECT_EQ(label->VisibleCharacterCount(), 0);
    Run(0.6f);
    // One character of tolerance, as frames need not end exactly on a character's time.
    EXPECT_NEAR(label->VisibleCharacterCount(), 20, 1);
    EXPECT_EQ(completed, 0);
    // 0.6 + 0.62 = 1.22 seconds, just past the end; the callback has run once.
    Run(0.62f);
    EXPECT_EQ(completed, 1);
    // The finished animation lifts the limit on visible characters instead of leaving it at 40.
    EXPECT_EQ(label->MaxVisibleCharacters(), std::numeric_limits<int>::max());
}

TEST_F(TutorialWindowTest, ATutorialWithoutItsPanelIsLoggedAndShowsNothing) {
    TutorialWindow* window = MakeWindow();
    window->Open();
    Engine::LogCapture log;
    window->ShowTutor(TutorialType::FetchFish);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "Can`t find TutorialUIElement type of FetchFish"));
    // A missing panel gives a null button, so callers have to check for it.
    EXPECT_EQ(window->GetContinueButton(TutorialType::FetchFish), nullptr);
    EXPECT_FALSE(window->ShortTutorShown());
}

}  // namespace
