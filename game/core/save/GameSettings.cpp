#include "game/core/save/GameSettings.h"

#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/save/PreferencesAccess.h"

namespace Game::Scripts {

namespace {

// Engine::EngineLoop::Reset() leaves a clean game: it also drops the settings read and their listeners.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { GameSettings::Reset(); });

}  // namespace

namespace {

struct SettingsEvents {
    GeneralTools::Event<> SoundChanged;
    GeneralTools::Event<> LanguageChange;
};

SettingsEvents& Events() {
    static SettingsEvents events;
    return events;
}

bool IsKnownLanguage(long long value) {
    using Language = GameSettings::Language;
    for (const auto& entry : Engine::EnumEntries<Language>()) {
        if (Engine::EnumToInteger(entry.Value) == value) {
            return true;
        }
    }
    return false;
}

// Reads one key into value; an absent key or a value of another kind leaves the default.
template <class T>
void ReadSetting(const Engine::Json& record, const char* key, T& value) {
    const auto found = record.find(key);
    if (found == record.end()) {
        return;
    }
    T read = value;
    try {
        Engine::FromJson(*found, read);
    } catch (const Engine::DataError& error) {
        Engine::Log::Warning("Settings: \"{0}\" {1}; the default is used", key, error.what());
        return;
    }
    value = read;
}

}  // namespace

std::unique_ptr<GameSettings>& GameSettings::Slot() {
    static std::unique_ptr<GameSettings> instance;
    return instance;
}

GameSettings& GameSettings::Instance() {
    if (!Slot()) {
        Load();
    }
    return *Slot();
}

void GameSettings::Load() {
    auto settings = std::make_unique<GameSettings>();
    if (const auto text = ReadKey(KEY)) {
        Engine::Json record;
        try {
            record = Engine::Json::parse(*text);
        } catch (const Engine::Json::parse_error& error) {
            Engine::Log::Error("Settings cannot be read ({0}); the defaults are used", error.what());
        }
        if (!record.is_object() && !record.is_discarded() && !record.is_null()) {
            Engine::Log::Error("Settings are not a record; the defaults are used");
        }
        if (record.is_object()) {
            long long language = Engine::EnumToInteger(settings->_language);
            ReadSetting(record, "_language", language);
            if (IsKnownLanguage(language)) {
                settings->_language = static_cast<Language>(language);
            } else {
                Engine::Log::Warning("Settings: unknown language {0}; the default is used", language);
            }
            ReadSetting(record, "_muteMusic", settings->_muteMusic);
            ReadSetting(record, "_muteSound", settings->_muteSound);
            ReadSetting(record, "_vibration", settings->_vibration);
        }
    }
    Slot() = std::move(settings);
}

void GameSettings::Save() {
    auto& store = Preferences();
    store.Set(KEY, Engine::ToJsonText(Instance()));
    store.Save();
}

GeneralTools::Event<>& GameSettings::SoundChangedEvent() {
    return Events().SoundChanged;
}

GeneralTools::Event<>& GameSettings::LanguageChangeEvent() {
    return Events().LanguageChange;
}

void GameSettings::SetLanguage(Language language) {
    _language = language;
    Save();
    Events().LanguageChange.Invoke();
}

void GameSettings::SetMuteMusic(bool mute) {
    _muteMusic = mute;
    Save();
    Events().SoundChanged.Invoke();
}

void GameSettings::SetMuteSound(bool mute) {
    _muteSound = mute;
    Save();
    Events().SoundChanged.Invoke();
}

void GameSettings::SetVibration(bool off) {
    _vibration = off;
    Save();
    Events().SoundChanged.Invoke();
}

void GameSettings::Reset() {
    Slot().reset();
    Events().SoundChanged.Clear();
    Events().LanguageChange.Clear();
}

}  // namespace Game::Scripts
