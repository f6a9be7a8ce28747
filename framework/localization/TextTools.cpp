/*
 * Lower-cases by fixed character ranges rather than the locale's rules, so a token gives the same
 * key under any locale.
 */
#include "framework/localization/TextTools.h"

namespace GeneralTools::Localization {

std::string TextTools::ToLower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace GeneralTools::Localization
