/*
 * Holds the one settings record in memory and keeps the preferences store in step with it. The
 * first call of Instance loads the record; after that each setter changes its field, writes the
 * whole record and then notifies listeners. Loading is tolerant per field, while a text that fails
 * as a whole is left to StoredRecord to refuse. The events live apart from the record, so
 * subscriptions survive a new Load and end only with Reset.
 */
#include "game/core/save/GameSettings.h"

#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/core/save/StoredRecord.h"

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

// Compares with the listed enumerators, since a cast from an integer would accept numbers that
// name no language.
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
    // Conversion works on a copy, so a failed one cannot leave value half changed. Only DataError
    // is handled here; other exceptions go on to the caller.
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

// Replaces the singleton, so references taken from Instance earlier become invalid. No event is
// raised.
void GameSettings::Load() {
    auto settings = std::make_unique<GameSettings>();
    StoredRecord::Read(KEY, "The settings", "the defaults are used", [&settings](const std::string& text) {
        const Engine::Json record = Engine::ParseJsonText(text);
        if (!record.is_object()) {
            throw Engine::DataError("not a record");
        }
        // Filled separately and moved out only at the end: if anything throws on the way, settings
        // still holds the untouched defaults.
        auto read = std::make_unique<GameSettings>();
        // Read as a plain integer first, so it can be checked before it becomes a Language.
        long long language = Engine::EnumToInteger(read->_language);
        ReadSetting(record, "_language", language);
        if (IsKnownLanguage(language)) {
            read->_language = static_cast<Language>(language);
        } else {
            Engine::Log::Warning("Settings: unknown language {0}; the default is used", language);
        }
        ReadSetting(record, "_muteMusic", read->_muteMusic);
        ReadSetting(record, "_muteSound", read->_muteSound);
        ReadSetting(record, "_vibration", read->_vibration);
        settings = std::move(read);
    });
    Slot() = std::move(settings);
}

void GameSettings::Save() {
    auto& store = Preferences();
    // Writes the singleton, not the object a setter was called on, so setters belong on
    // Instance().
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
    // Raised after saving, so listeners find the new language both in memory and in the store.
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
    // Vibration has no event of its own and shares the one for sound.
    Events().SoundChanged.Invoke();
}

void GameSettings::Reset() {
    // The next Instance() call reads the store again; the stored text itself is left alone.
    Slot().reset();
    Events().SoundChanged.Clear();
    Events().LanguageChange.Clear();
}

}  // namespace Game::Scripts
