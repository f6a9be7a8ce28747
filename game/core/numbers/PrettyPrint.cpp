/*
 * Turns numbers into short texts: MathModel splits off the power of 1000, FormatNumber writes the
 * mantissa by a small format pattern, and Suffix adds a localized or "e" ending. The suffix list
 * is shared static state, filled by Init and refilled on each language change. Before Init and
 * after Reset it is empty, so the "e" endings are used.
 */
#include "game/core/numbers/PrettyPrint.h"

#include <cmath>
#include <cstdio>

#include "engine/core/EngineLoop.h"
#include "engine/core/Format.h"
#include "framework/localization/Localization.h"
#include "game/core/numbers/MathModel.h"

namespace Game::Scripts {

namespace {

// Engine::EngineLoop::Reset() leaves a clean game: it also drops the localized prefixes and their language
// hook.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { PrettyPrint::Reset(); });

}  // namespace

using GeneralTools::Localization::Localization;

namespace {

struct NumberFormat {
    int MinIntegerDigits = 0;
    int MinDecimals = 0;
    int MaxDecimals = 0;
};

// Counts the digit places on each side of the point: '0' is a required digit, '#' an optional
// decimal. "0.0#" gives 1 integer digit, at least 1 decimal and at most 2; a '#' before the point
// has no effect.
NumberFormat ParseFormat(std::string_view format) {
    NumberFormat parsed;
    const size_t point = format.find('.');
    const auto integerPart = format.substr(0, point);
    for (const char c : integerPart) {
        if (c == '0') {
            ++parsed.MinIntegerDigits;
        }
    }
    if (point != std::string_view::npos) {
        for (const char c : format.substr(point + 1)) {
            if (c == '0') {
                ++parsed.MinDecimals;
                ++parsed.MaxDecimals;
            } else if (c == '#') {
                ++parsed.MaxDecimals;
            }
        }
    }
    return parsed;
}

// The digits of |value| with 15 significant digits and the position of the decimal point in them.
struct Digits {
    std::string Text;
    int PointPosition = 0;
};

// Lets printf do the binary to decimal conversion and then works on text. 1234.5 prints as
// 1.23450000000000e+03, which gives the digits 123450000000000 and point position 4. The argument
// must be finite, or there is no exponent to parse.
Digits SignificantDigits(double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.14e", magnitude);
    const std::string text(buffer);
    const size_t e = text.find('e');
    Digits digits;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            digits.Text += text[i];
        }
    }
    // The exponent counts from the digit before the point, hence the 1; for 0.006 the position is
    // -2, meaning two zeros between the point and the first digit.
    digits.PointPosition = std::stoi(text.substr(e + 1)) + 1;
    return digits;
}

}  // namespace

// Rounds on the decimal digits, then trims or pads each side to the pattern. 1234.5 with "0.0#"
// keeps 123450, splits into 1234 and 50, and drops the optional zero to give 1234.5.
std::string PrettyPrint::FormatNumber(double value, std::string_view format) {
    if (!std::isfinite(value)) {
        return Engine::ToText(value);
    }
    const NumberFormat parsed = ParseFormat(format);
    const bool negative = value < 0;
    std::string integer;
    std::string decimals;
    if (value != 0) {
        Digits digits = SignificantDigits(std::fabs(value));
        // Keep the integer digits and MaxDecimals decimals, rounding the rest half away from zero.
        const int keep = digits.PointPosition + parsed.MaxDecimals;
        std::string kept;
        // The pattern asks for more places than the 15 digits hold, so zeros fill the rest.
        if (keep >= static_cast<int>(digits.Text.size())) {
            kept = digits.Text + std::string(static_cast<size_t>(keep) - digits.Text.size(), '0');
        } else if (keep >= 0) {
            // A negative keep skips this branch: the value lies too far below the last decimal to
            // round up, and kept stays empty.
            kept = digits.Text.substr(0, static_cast<size_t>(keep));
            if (digits.Text[static_cast<size_t>(keep)] >= '5') {
                int i = keep - 1;
                while (i >= 0 && kept[static_cast<size_t>(i)] == '9') {
                    kept[static_cast<size_t>(i)] = '0';
                    --i;
                }
                if (i >= 0) {
                    ++kept[static_cast<size_t>(i)];
                } else {
                    // The carry ran past the first digit, so the number gains a place: 999.96 with
                    // one decimal turns 9999 into 10000 and moves the point from 3 to 4, giving
                    // 1000.
                    kept.insert(kept.begin(), '1');
                    ++digits.PointPosition;
                }
            }
        }
        // kept holds the digits from the leading one to the last kept decimal.
        const int integerCount = digits.PointPosition;
        if (integerCount > 0) {
            integer = kept.substr(0, std::min(kept.size(), static_cast<size_t>(integerCount)));
            decimals = kept.size() > static_cast<size_t>(integerCount)
                           ? kept.substr(static_cast<size_t>(integerCount))
                           : std::string();
        } else {
            // Below 1 the zeros after the point must be restored: 0.006 with two decimals rounds
            // to the digit 1 at position -1, which becomes 01. The cut below matters when nothing
            // was kept and the zeros alone exceed the limit.
            decimals = std::string(static_cast<size_t>(-integerCount), '0') + kept;
            decimals = decimals.substr(0, static_cast<size_t>(parsed.MaxDecimals));
        }
    }
    // Drop the optional decimals that are zero, keeping the required ones.
    while (static_cast<int>(decimals.size()) > parsed.MinDecimals && !decimals.empty() &&
           decimals.back() == '0') {
        decimals.pop_back();
    }
    while (static_cast<int>(decimals.size()) < parsed.MinDecimals) {
        decimals += '0';
    }
    const size_t firstDigit = integer.find_first_not_of('0');
    integer = firstDigit == std::string::npos ? std::string() : integer.substr(firstDigit);
    while (static_cast<int>(integer.size()) < parsed.MinIntegerDigits) {
        integer.insert(integer.begin(), '0');
    }
    std::string text = integer;
    if (!decimals.empty()) {
        text += '.' + decimals;
    }
    // Tested on the finished text, so -0.001 with "0.00" gives 0.00 without a minus sign.
    const bool allZero = text.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero) {
        text.insert(text.begin(), '-');
    }
    return text.empty() ? "0" : text;
}

void PrettyPrint::Init() {
    // Zero means not subscribed; the check keeps repeated Init calls from adding a second handler.
    if (_languageHook == 0) {
        _languageHook = Localization::LanguageChangedEvent().Add([] { UpdateLocalization(); });
    }
    UpdateLocalization();
}

void PrettyPrint::UpdateLocalization() {
    std::vector<std::string> prefixes;
    // Reads exp3, exp6 and so on until a lookup returns the key itself, which marks a missing
    // token. The tokens must have no gaps: without exp9, exp12 is not reached.
    for (int k = 3;; k += 3) {
        const std::string key = Engine::Format("exp{0}", k);
        std::string text = Localization::Localized(key);
        if (text == key) {
            break;
        }
        prefixes.push_back(std::move(text));
    }
    _localizedPrefixes = std::move(prefixes);
}

// The exponent must be at least 1, as index 0 holds the text for thousands. Past the end of the
// list, exponent 5 gives "e15".
std::string PrettyPrint::Suffix(int exponent) {
    if (static_cast<int>(_localizedPrefixes.size()) >= exponent) {
        return _localizedPrefixes[static_cast<size_t>(exponent - 1)];
    }
    return Engine::Format("e{0}", 3 * exponent);
}

std::string PrettyPrint::ToFormattedString(double value, std::string_view format) {
    const auto [mantissa, exponent] = MathModel::GetMantissaAndExp(value);
    std::string text = FormatNumber(mantissa, format);
    if (exponent == 0) {
        return text;
    }
    // Pads short mantissas to four characters, the point included: 1 becomes 1.00, 12 becomes 12.0
    // and 1.5 becomes 1.50, while 123 stays as it is.
    if (text.find('.') == std::string::npos && text.size() < 3) {
        text += '.';
    }
    if (text.find('.') != std::string::npos) {
        while (text.size() < 4) {
            text += '0';
        }
    }
    return text + Suffix(exponent);
}

std::string PrettyPrint::ToFormattedRoundedString(double value, std::string_view) {
    const auto [mantissa, exponent] = MathModel::GetMantissaAndExp(value);
    // Truncates instead of rounding, so 1999 shows 1 before its suffix. Infinity and NaN take the
    // other path because they cannot be converted to an integer.
    const std::string text = std::isfinite(mantissa)
                                 ? std::to_string(static_cast<long long>(std::trunc(mantissa)))
                                 : Engine::ToText(mantissa);
    return exponent == 0 ? text : text + Suffix(exponent);
}

void PrettyPrint::Reset() {
    // The handler must be removed before its id is cleared; a later Init then subscribes afresh.
    if (_languageHook != 0) {
        Localization::LanguageChangedEvent().Remove(_languageHook);
        _languageHook = 0;
    }
    _localizedPrefixes.clear();
}

}  // namespace Game::Scripts
