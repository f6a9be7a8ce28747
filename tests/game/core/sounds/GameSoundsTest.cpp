// The game's sounds by kind on the recording device, with the player's mute settings.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/save/GameSettings.h"
#include "game/core/sounds/GameSounds.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Game::Scripts::GameSettings;
using Game::Scripts::GameSounds;
using Game::Scripts::GameSoundType;

// Builds a scene object with a small table of sounds on a device that records calls instead of
// playing them, so the tests can read back clips, volumes and music starts.
class GameSoundsTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Each entry maps a kind, given as its integer, to a clip name. The last one names a clip
        // that does not exist, for the test of kinds that play nothing.
        Build(
            R"({"name": "GameSounds", "components": [{"type": "Game::Scripts::GameSounds", "fields": {"_sounds": [
            {"Type": 2, "Clip": "ButtonClick"}, {"Type": 4, "Clip": "Open"}, {"Type": 5, "Clip": "Close"},
            {"Type": 6, "Clip": "MainTheme"}, {"Type": 9, "Clip": "CoinIn"}, {"Type": 11, "Clip": "NoSuchClip"}]}}]})");
        // The store outlives a test: start from sounds and music on.
        GameSettings::Instance().SetMuteSound(false);
        GameSettings::Instance().SetMuteMusic(false);
        // Instance finds the component only once Build has created it, so this has to come after
        // the scene.
        _sounds = GameSounds::Instance();
        ASSERT_NE(_sounds, nullptr);
    }

    static Engine::RecordingAudio& Device() { return *Engine::Audio::Recording(); }
    // Clip names in the order the device received them, so comparing the list checks both order
    // and count.
    static std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const auto& shot : Device().OneShots()) {
            clips.push_back(shot.Clip);
        }
        return clips;
    }

    GameSounds* _sounds = nullptr;
};

TEST_F(GameSoundsTest, OneShotsPlayTheirKindsClipAtTheGivenVolumeAndPitch) {
    _sounds->PlaySound(GameSoundType::CoinIn, 0.5f, 1.2f);
    ASSERT_EQ(Played(), std::vector<std::string>{"CoinIn"});
    EXPECT_FLOAT_EQ(Device().OneShots()[0].Volume, 0.5f);
    EXPECT_FLOAT_EQ(Device().OneShots()[0].Pitch, 1.2f);
    EXPECT_EQ(_sounds->PlayingSoundType(), GameSoundType::CoinIn);
    // A kind without an entry, or whose clip is missing, plays nothing.
    _sounds->PlaySound(GameSoundType::DeliveryCarBeep);
    _sounds->PlaySound(GameSoundType::Build);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(GameSoundsTest, WithSoundsMutedNoOneShotReachesTheDeviceAndTheLastKindStays) {
    _sounds->PlaySound(GameSoundType::CoinIn);
    GameSettings::Instance().SetMuteSound(true);
    // The muted click is dropped before it is noted as the playing kind, which therefore remains
    // CoinIn.
    _sounds->PlaySound(GameSoundType::ButtonClick);
    EXPECT_EQ(Played(), std::vector<std::string>{"CoinIn"});
    EXPECT_EQ(_sounds->PlayingSoundType(), GameSoundType::CoinIn);
}

TEST_F(GameSoundsTest, MutedMusicIsNotStartedAndUnmutingDoesNotStartItUntilAskedAgain) {
    GameSettings::Instance().SetMuteMusic(true);
    _sounds->PlayMusic(GameSoundType::MainTheme);
    EXPECT_EQ(Device().MusicStarts(), 0);
    // The request made while muted is not remembered, so lifting the mute starts nothing; the
    // caller has to ask again.
    GameSettings::Instance().SetMuteMusic(false);
    EXPECT_EQ(Device().MusicStarts(), 0);
    _sounds->PlayMusic(GameSoundType::MainTheme);
    EXPECT_EQ(Device().Music(), "MainTheme");
    EXPECT_TRUE(Device().MusicLoops());
}

TEST_F(GameSoundsTest, AfterInitClicksAndWindowsSoundAndTheMusicFollowsTheMuteSetting) {
    using Plugins::GeneralTools::Scripts::UI::BaseButton;
    // Before Init nothing listens to the buttons, so this click stays silent.
    BaseButton::ClickSoundEvent().Invoke(0);
    EXPECT_TRUE(Played().empty());
    _sounds->Init();
    // The second Init must not subscribe again; otherwise the single click below would be heard
    // twice and the list would hold two ButtonClick entries.
    _sounds->Init();
    BaseButton::ClickSoundEvent().Invoke(0);
    // The window argument is null, so the handlers must choose their sound without looking at the
    // window.
    GeneralTools::UI::BaseWindow::WindowOpenedEvent().Invoke(nullptr);
    GeneralTools::UI::BaseWindow::WindowClosedEvent().Invoke(nullptr);
    EXPECT_EQ(Played(), (std::vector<std::string>{"ButtonClick", "Open", "Close"}));
    _sounds->PlayMusic(GameSoundType::MainTheme);
    // Music that is already playing is muted in place, on both the device and the source, and
    // unmuting lets it be heard without another PlayMusic.
    GameSettings::Instance().SetMuteMusic(true);
    EXPECT_TRUE(Device().MusicMuted());
    EXPECT_TRUE(_sounds->MusicSource().Mute());
    GameSettings::Instance().SetMuteMusic(false);
    EXPECT_FALSE(Device().MusicMuted());
}

TEST_F(GameSoundsTest, ADestroyedSoundsObjectNoLongerAnswersOrHearsClicks) {
    _sounds->Init();
    // Destroying the owner destroys the component too, so _sounds dangles from here on and must
    // not be used. Init had subscribed it to clicks: a subscription left behind would call into
    // the destroyed object on the next Invoke.
    Engine::Scene::DestroyImmediate(_sounds->Owner());
    EXPECT_EQ(GameSounds::Instance(), nullptr);
    Plugins::GeneralTools::Scripts::UI::BaseButton::ClickSoundEvent().Invoke(0);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
