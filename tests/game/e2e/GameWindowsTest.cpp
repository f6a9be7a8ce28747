// The settings, rate, lose and reset windows in the running game, opened as the HUD or a test opens them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Url.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/tools/SingletonDataAsset.h"
#include "framework/ui/GameUI.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/save/GameSettings.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/presentation/hud/Hud.h"
#include "game/presentation/hud/HudInventory.h"
#include "game/presentation/hud/TextParamUI.h"
#include "game/presentation/windows/LoadingWindow.h"
#include "game/presentation/windows/LoseWindow.h"
#include "game/presentation/windows/RateGameWindow.h"
#include "game/presentation/windows/ResetWindow.h"
#include "game/presentation/windows/SettingsWindow.h"
#include "game/session/GameModel.h"
#include "game/session/GameWindows.h"
#include "tools/autoplay/GameSession.h"

namespace {

using namespace Game::Scripts;
using GameSessionSupport::GameSession;
using GeneralTools::AppEventsProvider;
using GeneralTools::UI::GameUI;

// Opens windows of a running session, presses their buttons with simulated clicks and checks what
// comes out: settings flags, sprites, money, posted ratings and requested pages. SetUp starts the
// game and hooks the URL opener and the event bus, which fill two lists that start empty for each
// test, as googletest builds a new fixture every time. The lose window's tests write the shared
// balance before they open the window, since its texts and buttons are checked against those
// values. The lose countdown is moved by handing seconds to the window itself, the loading by
// running the whole session.
class GameWindowsTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGame();
        // A fatal failure in SetUp makes googletest skip the test body, so no test presses buttons
        // in a game that did not load.
        ASSERT_TRUE(Loaded());
        // Notes the address instead of opening a browser; it is copied into a string because the
        // view need not outlive the call.
        Engine::Url::SetOpener([this](std::string_view url) {
            _opened.emplace_back(url);
            return true;
        });
        _bus = AppEventsProvider::Action().Add(
            [this](const GeneralTools::AppEvent& event, const GeneralTools::AppEventParameters& parameters) {
                if (event.Is(GameEvents::Rate_us)) {
                    // A post without a rating is kept as -1, so it breaks the comparison with the
                    // expected list instead of going unnoticed.
                    _ratings.push_back(parameters.empty() ? -1 : static_cast<int>(*parameters[0].Integer()));
                }
            });
    }
    // The handler writes into this fixture, so it has to leave the bus before the fixture is
    // destroyed.
    void TearDown() override { AppEventsProvider::Action().Remove(_bus); }

    // Looked up on each call, so that a test asking after a restart does not use a HUD kept from
    // before it.
    static Hud& TheHud() { return *dynamic_cast<Hud*>(GameWindows::Hud()); }
    static std::string SpriteOf(Plugins::GeneralTools::Scripts::UI::BaseButton* button) {
        return button->Owner()->GetComponent<Engine::UiImage>()->SpriteName();
    }
    // Gives the shared asset itself, not a copy: what a test writes here is what the lose window
    // then works with.
    static GameBalance& Balance() {
        return *GeneralTools::Tools::SingletonDataAsset<GameBalance>::Instance();
    }
    static std::vector<std::string> StarSprites(const RateGameWindow& window) {
        std::vector<std::string> sprites;
        for (const auto& star : window.Stars()) {
            sprites.push_back(SpriteOf(star.Get()));
        }
        return sprites;
    }
    // Spends the whole stock before adding, so the result is the given sum whatever the game
    // started with.
    static void SetMoney(float money) {
        const auto game = GeneralTools::Model::Models::Get<GameModel>();
        game->SpendMoney(Stock(GameParamType::Soft));
        game->AddMoney(money);
    }

    std::vector<std::string> _opened;
    std::vector<int> _ratings;
    GeneralTools::AppEventsProvider::ActionEvent::Id _bus = 0;
};

TEST_F(GameWindowsTest, TheHudOpensTheSettingsWhoseButtonsFlipTheRecordThatARestartKeeps) {
    TheHud().SettingsButton()->SimulateClick();
    auto* window = GameUI::Get<SettingsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpened());
    GameSettings& settings = GameSettings::Instance();
    // The flags are negative, Vibration() too: true means switched off, which the buttons show as
    // "Off" and the HUD as "HapticOff".
    ASSERT_FALSE(settings.MuteMusic() || settings.MuteSound() || settings.Vibration());
    EXPECT_EQ(SpriteOf(window->MusicButton()), "On");

    window->MusicButton()->SimulateClick();
    window->MusicButton()->SimulateClick();
    EXPECT_FALSE(settings.MuteMusic()) << "two presses leave the music as it was";
    EXPECT_EQ(SpriteOf(window->MusicButton()), "On");

    // The music has had two presses, so this third one mutes it; sound and vibration are switched
    // off by their first.
    window->MusicButton()->SimulateClick();
    window->SoundButton()->SimulateClick();
    window->VibrationButton()->SimulateClick();
    EXPECT_TRUE(settings.MuteMusic());
    EXPECT_TRUE(settings.MuteSound());
    EXPECT_TRUE(settings.Vibration());
    EXPECT_EQ(SpriteOf(TheHud().VibrationButton()), "HapticOff") << "the HUD follows the window";

    SaveAndRestart();
    ASSERT_TRUE(Loaded());
    GameSettings& restored = GameSettings::Instance();
    EXPECT_TRUE(restored.MuteMusic() && restored.MuteSound() && restored.Vibration());
    auto* reopened = GameUI::Get<SettingsWindow>();
    reopened->Open();
    for (auto* button : {reopened->MusicButton(), reopened->SoundButton(), reopened->VibrationButton()}) {
        EXPECT_EQ(SpriteOf(button), "Off");
    }
    EXPECT_EQ(SpriteOf(TheHud().VibrationButton()), "HapticOff");
    // What a tutorial lifted above the windows comes back under the HUD when a window above it closes.
    Engine::Transform* lifted = TheHud().SettingsButton()->GetTransform();
    lifted->SetParent(GeneralTools::UI::BaseWindow::HudOverlayTransform(), true);
    reopened->Close();
    EXPECT_EQ(lifted->Parent(), TheHud().GetTransform());
}

TEST_F(GameWindowsTest, TheRateWindowLightsStarsPostsTheRatingAndOpensThePageOnlyAtFive) {
    auto* window = GameUI::Get<RateGameWindow>();
    ASSERT_NE(window, nullptr);
    window->Open();
    // All five stars are lit on opening, which makes five the rating when no star is pressed.
    EXPECT_EQ(StarSprites(*window), std::vector<std::string>(5, "star"));
    EXPECT_TRUE(Preferences().Has(RateGameWindow::SHOWED_KEY));

    // Index 1 is the second star: it and the one before it stay lit, and the rating posted below
    // is 2.
    window->Stars()[1]->SimulateClick();
    EXPECT_EQ(StarSprites(*window),
              (std::vector<std::string>{"star", "star", "star_grey", "star_grey", "star_grey"}));
    window->RateButton()->SimulateClick();
    EXPECT_TRUE(_opened.empty());
    EXPECT_EQ(_ratings, std::vector<int>{2});
    EXPECT_TRUE(Preferences().Has(RateGameWindow::RATED_KEY));

    // Opening again forgets the two stars chosen before, so rating at once posts 5 and asks for
    // the page.
    window->Open();
    window->RateButton()->SimulateClick();
    EXPECT_EQ(_opened, std::vector<std::string>{window->RatePage()});
    EXPECT_TRUE(Engine::Url::IsWebAddress(window->RatePage()));

    window->Open();
    window->CloseButton()->SimulateClick();
    // Closing without rating posts too, as 0, the last entry after the 2 and the 5.
    EXPECT_EQ(_ratings, (std::vector<int>{2, 5, 0}));
}

TEST_F(GameWindowsTest, TheLoseWindowCountsDownTenSecondsThenPaysItsShareAndRespawns) {
    // A tenth of 1234 is 123.4; the button offers 123 and the same whole sum is taken later,
    // leaving 1111.
    Balance().SoftForRespawn = 0.1f;
    Balance().Ad = false;
    SetMoney(1234.0f);
    auto* window = GameUI::Get<LoseWindow>();
    ASSERT_NE(window, nullptr);
    window->Open();
    EXPECT_EQ(window->ContinueButtonText()->Text(), "NO, RETURN FOR 123$");
    EXPECT_EQ(window->TimerText()->Text(), "10");
    EXPECT_FALSE(window->AdButton()->Owner()->ActiveSelf()) << "no ads: no answer would ever come";

    window->UpdateMe(1.5f);
    EXPECT_EQ(window->TimerText()->Text(), "8") << "8.5 left rounds to even";
    EXPECT_FLOAT_EQ(window->TimerImage()->FillAmount(), 0.85f);
    // 0.1 s is left: the text already reads 0, but nothing is paid until the time has really run
    // out.
    window->UpdateMe(8.4f);
    EXPECT_EQ(window->TimerText()->Text(), "0");
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 1234.0f);
    // This step passes the end of the countdown, which pays the share and closes the window
    // without a press.
    window->UpdateMe(0.2f);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 1111.0f);
    EXPECT_FALSE(window->IsOpened());
}

TEST_F(GameWindowsTest, TheLoseWindowsPaidReturnWithTooLittleMoneyStillRespawnsAndAnAdReturnIsFree) {
    // A share of 2 asks for 200 out of a stock of 100, a price that cannot be paid.
    Balance().SoftForRespawn = 2.0f;
    SetMoney(100.0f);
    auto* window = GameUI::Get<LoseWindow>();
    window->Open();
    window->ContinueButton()->SimulateClick();
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 100.0f) << "too little money: nothing spent";
    EXPECT_FALSE(window->IsOpened());

    Balance().Ad = true;
    window->Open();
    // Ads are on in the balance by now, so a button that is still hidden means there is no video
    // to test.
    if (!window->AdButton()->Owner()->ActiveSelf()) {
        GTEST_SKIP() << "the running game has no ad model";
    }
    window->AdButton()->SimulateClick();
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 100.0f) << "a watched video costs nothing";
    EXPECT_FALSE(window->IsOpened());
    // No time is run after the press, so the video's answer has to arrive within the click itself.
    EXPECT_FALSE(window->ShowingAd());
}

TEST_F(GameWindowsTest, TheResetWindowRestartsTheLevelBehindItsLoading) {
    GeneralTools::Model::Models::Get<GameModel>()->Reset();
    auto* window = GameUI::Get<ResetWindow>();
    ASSERT_NE(window, nullptr);
    window->NextButton()->SimulateClick();
    auto* loading = GameUI::Get<LoadingWindow>();
    ASSERT_NE(loading, nullptr);
    // Checked before any time is run: the loading has to cover the level from the press on.
    EXPECT_FALSE(loading->IsClosed());
    RunSeconds(1.0f);
    EXPECT_FALSE(loading->IsClosed()) << "the loading stands for 1.5 s";
    // Brings the total to 2.5 s, one second past the 1.5 s for which the loading stands.
    RunSeconds(1.5f);
    EXPECT_TRUE(loading->IsClosed());
    EXPECT_TRUE(Loaded());
}

}  // namespace
