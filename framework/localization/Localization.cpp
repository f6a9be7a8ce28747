/*
 * Answers text lookups from one shared dictionary that holds a single language at a time.
 * ApplyLanguage sets the language, replaces the whole dictionary and only then raises the event,
 * so a subscriber that looks its texts up again in the handler already gets the new ones. Lookups
 * return copies, so a text handed out earlier stays as it was after a switch.
 */
#include "framework/localization/Localization.h"

#include "engine/core/EngineLoop.h"
#include "framework/localization/TextTools.h"

namespace GeneralTools::Localization {

Event<>& Localization::LanguageChangedEvent() {
    static Event<> event;
    return event;
}

LocalizationsContainer::Dictionary& Localization::Dictionary() {
    static LocalizationsContainer::Dictionary dictionary;
    return dictionary;
}

void Localization::ApplyLanguage(Language language) {
    // Texts exist only for Ru and En; anything else would index past a token's texts.
    if (language != Language::Ru && language != Language::En) {
        language = Language::En;
    }
    _currentLanguage = language;
    Dictionary() = LocalizationsContainer::GetDictionary(language);
    LanguageChangedEvent().Invoke();
}

std::string Localization::LocalizedWith(std::string_view token, const std::vector<std::string>& values) {
    const auto& dictionary = Dictionary();
    const auto found = dictionary.find(TextTools::ToLower(token));
    std::string text =
        (found == dictionary.end() || found->second.empty()) ? std::string(token) : found->second;
    for (const auto& value : values) {
        const size_t marker = text.find(VALUE_CHAR);
        if (marker == std::string::npos) {
            break;
        }
        // "## of ##" with the values 3 and 5 becomes "3 of ##" and then "3 of 5".
        text.replace(marker, VALUE_CHAR.size(), value);
    }
    return text;
}

void Localization::Reset() {
    _currentLanguage = Language::Ru;
    Dictionary().clear();
    // Subscribers are dropped without being told that the language went back to Ru.
    LanguageChangedEvent().Clear();
}

namespace {
// The loaded texts and the chosen language go back to a fresh start.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { Localization::Reset(); }, Engine::EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace GeneralTools::Localization
