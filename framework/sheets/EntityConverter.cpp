/*
 * Holds the text helpers that the conversion templates in the header build on: splitting cell
 * lists and records, reading numbers and comparing names. Both splitters share one scan that
 * ignores separators inside brackets, and both number parsers first normalise the text in the same
 * way. The parsers tell failure by returning false and leave the message to the caller.
 */
#include "framework/sheets/EntityConverter.h"

#include <charconv>

namespace SheetParse {

namespace {

// Splits at the separators that stand outside brackets and parentheses.
std::vector<std::string> SplitOutside(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[' || c == '(') {
            // One depth counter serves both bracket kinds, and a closing one at depth 0 is plain
            // text. Splitting A:[B:2,C:3]:4 at ":" gives A, [B:2,C:3] and 4.
            ++depth;
        } else if ((c == ']' || c == ')') && depth > 0) {
            --depth;
        } else if (depth == 0 && separators.find(c) != std::string_view::npos) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when empty, so "a;b;" gives three pieces.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// The text of a number without spaces, with "," as the decimal point.
std::string NormaliseNumber(std::string_view text) {
    std::string normal;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            continue;
        }
        // A no-break space in UTF-8.
        if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            ++i;
            continue;
        }
        normal += c == ',' ? '.' : c;
    }
    // std::from_chars does not accept a leading plus sign.
    if (!normal.empty() && normal.front() == '+') {
        normal.erase(normal.begin());
    }
    return normal;
}

}  // namespace

std::vector<std::string> EntityConverter::SplitList(std::string_view text) {
    // Without this check the splitter would return one empty piece.
    if (text.empty()) {
        return {};
    }
    auto pieces = SplitOutside(text, ";,");
    for (auto& piece : pieces) {
        if (!piece.empty() && piece.front() == ' ') {
            piece.erase(piece.begin());
        }
    }
    return pieces;
}

std::vector<std::string> EntityConverter::SplitRecord(std::string_view text) {
    // Blank text gives no pieces, so TryConvert leaves each field of the record at its default.
    if (Trim(text).empty()) {
        return {};
    }
    auto pieces = SplitOutside(text, ":");
    for (auto& piece : pieces) {
        piece = Trim(piece);
    }
    return pieces;
}

bool EntityConverter::ParseDouble(std::string_view text, double& value) {
    const std::string normal = NormaliseNumber(text);
    if (normal.empty()) {
        return false;
    }
    const char* end = normal.data() + normal.size();
    const auto result = std::from_chars(normal.data(), end, value);
    // The whole text has to be used up, so "12abc" fails although 12 was read.
    return result.ec == std::errc() && result.ptr == end;
}

bool EntityConverter::ParseInteger(std::string_view text, long long& value) {
    const std::string normal = NormaliseNumber(text);
    if (normal.empty()) {
        return false;
    }
    const char* end = normal.data() + normal.size();
    const auto result = std::from_chars(normal.data(), end, value);
    // "1,5" stops at the point and fails here, and a value beyond long long fails as well; for an
    // integer field TryConvert then goes on to ParseDouble and rounding.
    return result.ec == std::errc() && result.ptr == end;
}

std::string EntityConverter::Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

bool EntityConverter::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            // Only ASCII letters are folded; other bytes have to match exactly.
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string EntityConverter::StripEnclosing(std::string_view text, char open, char close) {
    const std::string trimmed = Trim(text);
    if (trimmed.size() >= 2 && trimmed.front() == open && trimmed.back() == close) {
        return trimmed.substr(1, trimmed.size() - 2);
    }
    // Without the enclosing pair the text comes back untrimmed.
    return std::string(text);
}

}  // namespace SheetParse
