#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "framework/events/Event.h"
#include "framework/localization/Language.h"

namespace Game::Scripts {

// The player's settings, kept under "settings" in the preferences store and written whenever one of
// them is set. Sounds test MuteSound and MuteMusic before playing, haptics test IsVibrationOff.
class GameSettings {
public:
    using Language = GeneralTools::Localization::Language;

    static constexpr const char* KEY = "settings";

    // The singleton, read from the store on first use.
    static GameSettings& Instance();
    // Reads the stored settings; without any, a new record (English, nothing muted) is used and nothing is
    // written. A value of the wrong kind, or a language the game does not know, keeps its default. A text
    // that cannot be read at all (not JSON, a number beyond range, not a record) is refused as the saved
    // game is (StoredRecord): reported once, kept under "settings_unreadable", and the defaults are used.
    static void Load();

    // Raised after the music, sound or vibration setting was set, and after the language was set.
    static GeneralTools::Event<>& SoundChangedEvent();
    static GeneralTools::Event<>& LanguageChangeEvent();

    // Every setter stores the value, saves, then raises its event, also when the value did not change.
    Language GetLanguage() const { return _language; }
    void SetLanguage(Language language);
    bool MuteMusic() const { return _muteMusic; }
    void SetMuteMusic(bool mute);
    bool MuteSound() const { return _muteSound; }
    void SetMuteSound(bool mute);
    // True means vibration is off.
    bool Vibration() const { return _vibration; }
    void SetVibration(bool off);

    bool IsMuteMusic() const { return _muteMusic; }
    bool IsMuteSound() const { return _muteSound; }
    bool IsVibrationOff() const { return _vibration; }

    // Forgets the singleton and every subscriber; for tests.
    static void Reset();

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(GameSettings, _language), FRONTIER_FIELD(GameSettings, _muteMusic),
                          FRONTIER_FIELD(GameSettings, _muteSound), FRONTIER_FIELD(GameSettings, _vibration)};
    }

private:
    static void Save();
    static std::unique_ptr<GameSettings>& Slot();

    Language _language = Language::En;
    bool _muteMusic = false;
    bool _muteSound = false;
    bool _vibration = false;
};

}  // namespace Game::Scripts
