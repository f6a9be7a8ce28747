#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::Scripts {

// Short number texts for the HUD: the mantissa of a power of 1000 in a number format such as "0.##",
// followed by the localized suffix of that power (the tokens "exp3", "exp6", ...; "e{3n}" when the
// suffix has no text).
class PrettyPrint {
public:
    // Hooks the suffixes to language changes and looks them up once.
    static void Init();
    // Rebuilds the suffixes: exp3, exp6, ... up to the first token without a text.
    static void UpdateLocalization();

    // 999 gives 999, 1,234 gives 1.23k, 15,000 gives 15.0k, 150,000 gives 150k, 2,500,000 gives 2.50M.
    static std::string ToFormattedString(double value, std::string_view format);
    static std::string ToFormattedString(float value, std::string_view format) {
        return ToFormattedString(static_cast<double>(value), format);
    }
    static std::string ToFormattedString(int value, std::string_view format) {
        return ToFormattedString(static_cast<double>(value), format);
    }
    // The mantissa truncated to an integer with the suffix and no decimals (1,234 gives 1k).
    static std::string ToFormattedRoundedString(double value, std::string_view format);

    // Formats a number with a format of digit placeholders: '0' always shows a digit, '#' only a needed
    // one ("0.##": at least one integer digit, at most two decimals). Rounds halves away from zero on the
    // number's 15 significant digits; the point is the decimal separator.
    static std::string FormatNumber(double value, std::string_view format);

    static const std::vector<std::string>& LocalizedPrefixes() { return _localizedPrefixes; }

    // No suffixes and no language hook (for tests).
    static void Reset();

private:
    static std::string Suffix(int exponent);
    static inline std::vector<std::string> _localizedPrefixes;
    static inline unsigned long long _languageHook = 0;
};

}  // namespace Game::Scripts
