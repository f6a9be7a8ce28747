#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/localization/Language.h"
#include "framework/localization/TextTools.h"
#include "framework/sheets/TableAttributes.h"

namespace GeneralTools::Localization {

// One token with its texts, one per language in the order Ru, En. The token is lower case after import.
struct LocalizationData {
    std::string Token;
    std::vector<std::string> Translations;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(LocalizationData, Token),
                          FRONTIER_FIELD(LocalizationData, Translations)};
    }

    // Tokens are looked up lower-cased, so two spellings of one token are the same key.
    static constexpr std::string_view SHEET_KEY = "Token";
    std::vector<std::string> SheetKeys() const { return {TextTools::ToLower(Token)}; }

    // A sheet row holds the token and then one cell per language.
    static constexpr SheetParse::FieldSheetOptions SheetOptions(std::string_view field) {
        if (field == "Translations") {
            return {.RepetitiveCount = LANGUAGE_COUNT, .InsertDefault = false};
        }
        return {};
    }
};

}  // namespace GeneralTools::Localization
