/*
 * Turns the imported list of entries into one token-to-text map per language. OnParsed has to run
 * first: it lower-cases the tokens and fills the gaps that BuildDictionary and Get then read as
 * they are. BuildDictionary makes a map for many lookups, while Get scans the list for a single
 * one.
 */
#include "framework/localization/LocalizationsContainer.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "framework/localization/TextTools.h"

namespace GeneralTools::Localization {

namespace {

void WarnDuplicate(const std::string& token) {
    Engine::Log::Warning("\"{0}\" token already exists in localization", token);
}

// The text of an entry for a language; none for a language outside the entry's texts.
const std::string* TextFor(const LocalizationData& entry, Language language) {
    const int index = static_cast<int>(language);
    // None is -1 and ends here, as does En (1) for an entry that holds only one text.
    if (index < 0 || index >= static_cast<int>(entry.Translations.size())) {
        return nullptr;
    }
    return &entry.Translations[static_cast<size_t>(index)];
}

}  // namespace

LocalizationsContainer::Dictionary LocalizationsContainer::GetDictionary(Language language) {
    const auto* asset = Instance();
    return asset ? asset->BuildDictionary(language) : Dictionary{};
}

std::string LocalizationsContainer::Get(const std::string& token, Language language) {
    if (const auto* asset = Instance()) {
        for (const auto& entry : asset->Localization) {
            if (entry.Token == token) {
                const auto* text = TextFor(entry, language);
                return text ? *text : token;
            }
        }
    }
    return token;
}

LocalizationsContainer::Dictionary LocalizationsContainer::BuildDictionary(Language language) const {
    Dictionary dictionary;
    for (const auto& entry : Localization) {
        if (dictionary.contains(entry.Token)) {
            WarnDuplicate(entry.Token);
            continue;
        }
        const auto* text = TextFor(entry, language);
        // An entry without a text still takes its token with an empty string, so a later duplicate
        // cannot supply one; Localization shows the token for an empty text.
        dictionary.emplace(entry.Token, text ? *text : std::string());
    }
    return dictionary;
}

void LocalizationsContainer::OnParsed() {
    std::unordered_set<std::string> seen;
    for (auto& entry : Localization) {
        entry.Token = TextTools::ToLower(entry.Token);
        if (!seen.insert(entry.Token).second) {
            WarnDuplicate(entry.Token);
            // A duplicate leaves before the padding below, so it can hold fewer than
            // LANGUAGE_COUNT texts.
            continue;
        }
        // The padding comes before the fill loop because that loop indexes every language without
        // a check.
        while (entry.Translations.size() < static_cast<size_t>(LANGUAGE_COUNT)) {
            entry.Translations.emplace_back();
        }
        if (entry.Token == "empty") {
            continue;
        }
        for (int index = 0; index < LANGUAGE_COUNT; ++index) {
            auto& text = entry.Translations[static_cast<size_t>(index)];
            if (text.empty()) {
                text = entry.Token;
            }
        }
    }
}

}  // namespace GeneralTools::Localization
