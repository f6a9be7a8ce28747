#pragma once

#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationData.h"
#include "framework/sheets/IParsable.h"
#include "framework/tools/SingletonDataAsset.h"

namespace GeneralTools::Localization {

// The localization data asset ("LocalizationsContainer"): every token with its texts. The sheet import
// fills it and OnParsed normalises it; the game reads the finished asset through
// SingletonDataAsset<LocalizationsContainer>::Instance() (the game's own container has the same asset name).
class LocalizationsContainer : public Tools::SingletonDataAsset<LocalizationsContainer>,
                               public SheetParse::IParsable {
public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    std::vector<LocalizationData> Localization;

    // The token-to-text map of the loaded asset for a language (empty while the asset is missing).
    static Dictionary GetDictionary(Language language);
    // The text of the first entry whose token equals token exactly (case-sensitive); the token itself when
    // there is none.
    static std::string Get(const std::string& token, Language language);

    // The map of this container: each token maps to its text for the language, in list order; a token that
    // is already in the map is skipped with a warning, so the first entry wins.
    Dictionary BuildDictionary(Language language) const;

    // After an import: lower-cases every token, gives every entry one text per language, and fills empty
    // texts with the token itself (except for the token "empty", whose texts may stay empty). A duplicate
    // token is reported and kept; dictionaries skip it.
    void OnParsed() override;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(LocalizationsContainer, Localization)};
    }
};

}  // namespace GeneralTools::Localization
