/*
 * These tests check how GameSettings reads its JSON record from the "settings" key of the
 * fixture's Store and writes it back. Loading judges each field separately, so a bad value falls
 * back to its default without spoiling its neighbours. Each setter under test saves the complete
 * record at once and raises one of two events, even when the value stays the same. Stored text has
 * to be in place before Load is called, and listeners have to be added before the setter runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/core/save/GameSettings.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace {

using Game::Scripts::GameSettings;
using Language = GameSettings::Language;

class GameSettingsTest : public GameCoreTestSupport::GameCoreTest {};

// Reading the defaults must not write them: the key stays absent and the save count stays 0 until
// a setter is called.
TEST_F(GameSettingsTest, WithoutStoredSettingsTheDefaultsAreUsedAndNothingIsWritten) {
    const auto& settings = GameSettings::Instance();
    EXPECT_EQ(settings.GetLanguage(), Language::En);
    EXPECT_FALSE(settings.IsMuteMusic());
    EXPECT_FALSE(settings.IsMuteSound());
    EXPECT_FALSE(settings.IsVibrationOff());
    EXPECT_FALSE(Store->Has("settings"));
    EXPECT_EQ(Store->SaveCount(), 0);
}

struct StoredCase {
    const char* Name;
    const char* Text;
    GameSettings::Language Expected;
    bool MuteMusic;
    bool MuteSound;
    // True means off. The default record has "_vibration" false, and IsVibrationOff is false with
    // it.
    bool VibrationOff;
};

class GameSettingsStoredTest : public GameSettingsTest, public testing::WithParamInterface<StoredCase> {};

// Compares all four settings in every case, so a bad field that disturbed another one would be
// noticed.
TEST_P(GameSettingsStoredTest, ReadsWhatIsThereAndKeepsTheDefaultForTheRest) {
    Store->Set("settings", GetParam().Text);
    // Reads the Store again, so the text set just above takes effect whatever the settings held
    // before.
    GameSettings::Load();
    const auto& settings = GameSettings::Instance();
    EXPECT_EQ(settings.GetLanguage(), GetParam().Expected);
    EXPECT_EQ(settings.MuteMusic(), GetParam().MuteMusic);
    EXPECT_EQ(settings.MuteSound(), GetParam().MuteSound);
    EXPECT_EQ(settings.Vibration(), GetParam().VibrationOff);
}

// Languages are stored as numbers: 0 is Ru, 1 is En, the default, and -1 is None, which counts as
// a valid choice. An unknown 7 or the text "Ru" gives En, yet the flag beside it is still taken.
// In NotJson the language 0 is legible, but the closing brace is missing, so nothing is used and
// the result is En, not Ru.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSettingsStoredTest,
    testing::Values(StoredCase{"Complete",
                               R"({"_language":0,"_muteMusic":true,"_muteSound":false,"_vibration":true})",
                               Language::Ru, true, false, true},
                    StoredCase{"NoLanguage", R"({"_muteMusic":true})", Language::En, true, false, false},
                    StoredCase{"LanguageNone", R"({"_language":-1})", Language::None, false, false, false},
                    StoredCase{"UnknownLanguage", R"({"_language":7,"_muteSound":true})", Language::En, false,
                               true, false},
                    StoredCase{"LanguageAsText", R"({"_language":"Ru","_vibration":true})", Language::En,
                               false, false, true},
                    StoredCase{"FlagOfTheWrongKind", R"({"_language":0,"_muteMusic":"yes"})", Language::Ru,
                               false, false, false},
                    StoredCase{"Empty", "{}", Language::En, false, false, false},
                    StoredCase{"NotARecord", "[0,true]", Language::En, false, false, false},
                    StoredCase{"NotJson", "{\"_language\":0", Language::En, false, false, false}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.Name); });

struct SetterCase {
    const char* Name;
    std::function<void(GameSettings&)> Set;
    // Picks the event to expect: true for the language event, false for the sound event.
    bool Language;
    // The complete record in its exact key order, since it is compared as text.
    const char* Written;
};

class GameSettingsSetterTest : public GameSettingsTest, public testing::WithParamInterface<SetterCase> {};

// Each case begins with the default settings, so Written shows the defaults plus the one value
// that was set.
TEST_P(GameSettingsSetterTest, EverySetterSavesAndTellsEvenWithoutAChange) {
    int soundEvents = 0;
    int languageEvents = 0;
    GameSettings::SoundChangedEvent().Add([&] { ++soundEvents; });
    GameSettings::LanguageChangeEvent().Add([&] { ++languageEvents; });
    GetParam().Set(GameSettings::Instance());
    EXPECT_EQ(Store->Saved().at("settings"), GetParam().Written);
    EXPECT_EQ(Store->SaveCount(), 1);
    // The two checks together demand exactly one event of the right kind and none of the other.
    EXPECT_EQ(languageEvents, GetParam().Language ? 1 : 0);
    EXPECT_EQ(soundEvents, GetParam().Language ? 0 : 1);
}

// SameLanguage and SameSound set values that are already in force and still expect a save and an
// event. Changing the vibration is announced by the sound event, as it has none of its own here.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSettingsSetterTest,
    testing::Values(SetterCase{"SameLanguage", [](GameSettings& s) { s.SetLanguage(Language::En); }, true,
                               R"({"_language":1,"_muteMusic":false,"_muteSound":false,"_vibration":false})"},
                    SetterCase{"Russian", [](GameSettings& s) { s.SetLanguage(Language::Ru); }, true,
                               R"({"_language":0,"_muteMusic":false,"_muteSound":false,"_vibration":false})"},
                    SetterCase{"MuteMusic", [](GameSettings& s) { s.SetMuteMusic(true); }, false,
                               R"({"_language":1,"_muteMusic":true,"_muteSound":false,"_vibration":false})"},
                    SetterCase{"SameSound", [](GameSettings& s) { s.SetMuteSound(false); }, false,
                               R"({"_language":1,"_muteMusic":false,"_muteSound":false,"_vibration":false})"},
                    SetterCase{"VibrationOff", [](GameSettings& s) { s.SetVibration(true); }, false,
                               R"({"_language":1,"_muteMusic":false,"_muteSound":false,"_vibration":true})"}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.Name); });

}  // namespace
