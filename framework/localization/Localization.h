#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "framework/events/Event.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationsContainer.h"

namespace GeneralTools::Localization {

// Token-to-text lookup in the current language. Tokens are looked up lower-cased; a missing or empty text
// falls back to the token as given; values replace successive "##" markers. Until a language is applied
// every lookup returns its token.
class Localization {
public:
    static constexpr std::string_view VALUE_CHAR = "##";
    static constexpr std::string_view DESC = "_desc";

    static Language CurrentLanguage() { return _currentLanguage; }

    // Raised after every ApplyLanguage; the window registry re-applies its texts on it.
    static Event<>& LanguageChangedEvent();

    // Makes the language current and rebuilds the dictionary from the localization asset. A language
    // without texts (None, or a value from outside such as an old settings file) falls back to En.
    static void ApplyLanguage(Language language);

    static std::string Localized(std::string_view token) { return LocalizedWith(token, {}); }

    template <class... Values>
    static std::string Localized(std::string_view token, const Values&... values) {
        return LocalizedWith(token, {Engine::ToText(values)...});
    }

    template <Engine::NamedEnum E, class... Values>
    static std::string Localized(E token, const Values&... values) {
        return Localized(std::string_view(Engine::EnumName(token)), values...);
    }

    template <Engine::NamedEnum E, class... Values>
    static std::string LocalizedDescription(E token, const Values&... values) {
        return Localized(std::string_view(ToDescriptionToken(token)), values...);
    }

    template <class... Values>
    static std::string LocalizedDescription(std::string_view token, const Values&... values) {
        return Localized(std::string_view(std::string(token) + std::string(DESC)), values...);
    }

    template <Engine::NamedEnum E>
    static std::string ToDescriptionToken(E token) {
        return Engine::EnumName(token) + std::string(DESC);
    }

    // The text of a token with the values put into its markers, in order: each value replaces the first
    // "##" still in the text; markers left over stay and values beyond the markers are ignored.
    static std::string LocalizedWith(std::string_view token, const std::vector<std::string>& values);

    // Back to the start state: Ru, an empty dictionary, no subscribers (for tests).
    static void Reset();

private:
    static LocalizationsContainer::Dictionary& Dictionary();
    static inline Language _currentLanguage = Language::Ru;
};

}  // namespace GeneralTools::Localization
