/*
 * Parse turns a tagged string into a flat list of characters, sprites and line breaks, with the
 * size and colour in force already stored on each, so later steps need not know about tags. Build
 * takes such a list and a font, cuts it into lines in a first pass, and gives the elements of
 * those lines a pen position and a baseline in a second. The origin is the block's top-left with y
 * going up, so lines run downwards into negative values. Placed entries refer to elements by
 * index, which is why Build replaces elements, placements and lines together.
 */
#include "engine/ui/RichTextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "engine/render/Sprites.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return result;
}

// Strips one pair of quotes when both ends match. A value with a quote at one end only is returned
// as it is, and the size and colour parsers then reject it.
std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return std::string(value.substr(1, value.size() - 2));
    }
    return std::string(value);
}

// Accepts 3, 4, 6 or 8 hex digits after the '#', the 4 and 8 forms carrying alpha. On failure the
// colour passed in is left untouched, so the caller can go on to try a name.
bool ParseHexColor(std::string_view hex, Color& color) {
    if (hex.empty() || hex.front() != '#') {
        return false;
    }
    hex.remove_prefix(1);
    auto byte = [&](size_t at, size_t length) -> int {
        unsigned value = 0;
        const auto result = std::from_chars(hex.data() + at, hex.data() + at + length, value, 16);
        // Parsing may stop early at a character that isn't a hex digit, so the end position is
        // checked as well as the error.
        if (result.ec != std::errc() || result.ptr != hex.data() + at + length) {
            return -1;
        }
        // A single digit stands for itself doubled, which is the same as times 17: 'f' gives 255
        // and '8' gives 136, so #f80 reads as 255, 136, 0.
        return length == 1 ? static_cast<int>(value * 17) : static_cast<int>(value);
    };
    const size_t step = (hex.size() == 3 || hex.size() == 4) ? 1 : 2;
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    const int r = byte(0, step);
    const int g = byte(step, step);
    const int b = byte(2 * step, step);
    const int a = hex.size() == 4 || hex.size() == 8 ? byte(3 * step, step) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) {
        return false;
    }
    color = Color::FromBytes(r, g, b, a);
    return true;
}

bool ParseNamedColor(std::string_view name, Color& color) {
    static const std::map<std::string, Color, std::less<>> names = {{"white", Color::White()},
                                                                    {"black", Color::Black()},
                                                                    {"red", Color(1, 0, 0)},
                                                                    {"green", Color(0, 1, 0)},
                                                                    {"blue", Color(0, 0, 1)},
                                                                    {"yellow", Color(1, 0.92f, 0.016f)},
                                                                    {"orange", Color::FromHex(0xFFA500)},
                                                                    {"purple", Color::FromHex(0xA020F0)}};
    const auto it = names.find(Lower(name));
    if (it == names.end()) {
        return false;
    }
    color = it->second;
    return true;
}

// Stacks of the sizes and colours in force. Parse puts the base value at the bottom and the
// closing tags never pop it, so back() can be used at any time.
struct TagState {
    std::vector<float> Sizes;
    std::vector<Color> Colors;
};

// Applies a tag; false when it is not one of ours (it is then shown as text).
bool ApplyTag(std::string_view tag, float baseSize, TagState& state, std::vector<RichTextElement>& out) {
    // Lower case is used just to recognise the tag. Values are cut from the original, which has
    // the same length, so sprite names keep their case.
    const std::string lower = Lower(tag);
    if (lower == "br" || lower == "br/" || lower == "br /") {
        out.push_back({RichTextElement::Kind::LineBreak, U'\n', {}, state.Sizes.back(), state.Colors.back()});
        return true;
    }
    if (lower == "/size") {
        // A closing tag without an opening one is swallowed and changes nothing, rather than being
        // shown as text.
        if (state.Sizes.size() > 1) {
            state.Sizes.pop_back();
        }
        return true;
    }
    if (lower == "/color") {
        if (state.Colors.size() > 1) {
            state.Colors.pop_back();
        }
        return true;
    }
    if (lower.starts_with("size=")) {
        std::string value = Unquote(std::string_view(tag).substr(5));
        const bool percent = !value.empty() && value.back() == '%';
        if (percent) {
            value.pop_back();
        }
        float number = 0.0f;
        const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
        // Rejecting the tag before anything is pushed leaves the state as it was, so the caller
        // can show the tag as plain text.
        if (result.ec != std::errc() || result.ptr != value.data() + value.size() || number < 0.0f) {
            return false;
        }
        // Percentages refer to the base size, not to the size around the tag: with base 36, 50%
        // gives 18 even inside a larger size.
        state.Sizes.push_back(percent ? baseSize * number / 100.0f : number);
        return true;
    }
    if (lower.starts_with("color=")) {
        const std::string value = Unquote(std::string_view(tag).substr(6));
        Color color;
        if (!ParseHexColor(value, color) && !ParseNamedColor(value, color)) {
            return false;
        }
        state.Colors.push_back(color);
        return true;
    }
    if (lower.starts_with("sprite name=") || lower.starts_with("sprite=")) {
        const size_t at = tag.find('=');
        const std::string name = Unquote(tag.substr(at + 1));
        if (name.empty()) {
            return false;
        }
        // The element keeps the name alone; the sprite is looked up when it is measured. A name
        // that matches no sprite still takes up space.
        out.push_back({RichTextElement::Kind::Sprite, 0, name, state.Sizes.back(), state.Colors.back()});
        return true;
    }
    return false;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte give the sequence's length. 0 marks a byte that can't
        // start one, such as a stray continuation byte.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            // A bad or cut-off sequence yields one replacement character and moves on by a single
            // byte, so the bytes after it are tried afresh and a valid character there isn't lost.
            result.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9 that gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t codepoint = length == 1 ? c : c & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) {
                valid = false;
                break;
            }
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        if (!valid) {
            result.push_back(0xFFFD);
            ++i;
            continue;
        }
        result.push_back(codepoint);
        i += static_cast<size_t>(length);
    }
    return result;
}

std::vector<RichTextElement> RichTextLayout::Parse(std::string_view text, float baseSize,
                                                   const Color& baseColor) {
    std::vector<RichTextElement> elements;
    TagState state{{baseSize}, {baseColor}};
    auto addText = [&](std::string_view piece) {
        for (char32_t c : DecodeUtf8(piece)) {
            const auto kind =
                c == U'\n' ? RichTextElement::Kind::LineBreak : RichTextElement::Kind::Character;
            // Carriage returns are dropped, so a CR LF pair makes one line break.
            if (c == U'\r') {
                continue;
            }
            elements.push_back({kind, c, {}, state.Sizes.back(), state.Colors.back()});
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            addText(text.substr(i));
            break;
        }
        addText(text.substr(i, open - i));
        const size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            // With no closing bracket left there can be no more tags, so the rest is shown as it
            // stands.
            addText(text.substr(open));
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        if (ApplyTag(tag, baseSize, state, elements)) {
            i = close + 1;
        } else {
            // Only the bracket itself becomes text, and the search resumes right after it. In "a <
            // b" followed by a br tag, the first bracket pairs with the tag's end and is rejected,
            // but the real tag is still found on the next turn.
            addText(text.substr(open, 1));
            i = open + 1;
        }
    }
    return elements;
}

// Counts over the elements rather than the placed ones, so spaces dropped at a wrap are included.
int RichTextLayout::CharacterCount() const {
    return static_cast<int>(std::count_if(_elements.begin(), _elements.end(), [](const RichTextElement& e) {
        return e.Type != RichTextElement::Kind::LineBreak;
    }));
}

void RichTextLayout::Build(Font& font, std::vector<RichTextElement> elements, float maxWidth, bool wrap,
                           float lineSpacing) {
    _elements = std::move(elements);
    _placed.clear();
    _lines.clear();
    _width = 0.0f;
    _height = 0.0f;

    auto widthOf = [&](const RichTextElement& e) {
        if (e.Type == RichTextElement::Kind::Sprite) {
            const auto sprite = Sprites::Get(e.Sprite);
            // A sprite is as tall as the font size and keeps its proportions: 64 by 32 at size 20
            // is 40 wide. One that isn't found, or has no height, is measured as a square.
            const float aspect =
                sprite && sprite->Height() > 0.0f ? sprite->Width() / sprite->Height() : 1.0f;
            return e.Size * aspect;
        }
        // The font's advance is per unit of font size, hence the multiplication.
        return e.Type == RichTextElement::Kind::Character ? font.Advance(e.Codepoint) * e.Size : 0.0f;
    };

    // First pass: break into lines of element ranges.
    struct Range {
        size_t Begin;
        size_t End;
    };
    std::vector<Range> ranges;
    const bool wrapping = wrap && maxWidth > 0.0f;
    size_t lineStart = 0;
    float x = 0.0f;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < _elements.size(); ++i) {
        const RichTextElement& e = _elements[i];
        if (e.Type == RichTextElement::Kind::LineBreak) {
            ranges.push_back({lineStart, i});
            lineStart = i + 1;
            x = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        const float w = widthOf(e);
        const bool isSpace = e.Type == RichTextElement::Kind::Character && e.Codepoint == U' ';
        // Spaces never cause a wrap; they may hang past the edge. The small tolerance keeps
        // rounding from wrapping text that fits exactly, and i > lineStart gives an element wider
        // than the limit a line of its own instead of an empty line before it.
        if (wrapping && !isSpace && x + w > maxWidth + 1e-3f && i > lineStart) {
            size_t breakAt = lastSpace != SIZE_MAX ? lastSpace : i;
            ranges.push_back({lineStart, breakAt});
            // A space at the break is dropped; a break inside a word keeps every character.
            lineStart = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
            lastSpace = SIZE_MAX;
            x = 0.0f;
            // The part of the word already passed moves to the new line, so its width is summed
            // again. With limit 50 and 10 per character, "aaa bbb" overflows at the second b: the
            // line ends at the space, x restarts at 10 for the first b, and the second makes it
            // 20.
            for (size_t k = lineStart; k < i; ++k) {
                x += widthOf(_elements[k]);
            }
        }
        if (isSpace) {
            lastSpace = i;
        }
        x += w;
    }
    // Closes the last line, even an empty one: text that ends in a break gets an empty line after
    // it, and empty text gets a single line of no height.
    ranges.push_back({lineStart, _elements.size()});

    // Second pass: place the elements; a line is as tall as its largest element.
    float top = 0.0f;
    for (size_t lineIndex = 0; lineIndex < ranges.size(); ++lineIndex) {
        const Range range = ranges[lineIndex];
        float maxSize = 0.0f;
        for (size_t i = range.Begin; i < range.End; ++i) {
            maxSize = std::max(maxSize, _elements[i].Size);
        }
        if (maxSize <= 0.0f) {
            // An empty line is as tall as the size in force where it is.
            const size_t at = std::min(range.Begin, _elements.empty() ? 0 : _elements.size() - 1);
            maxSize = _elements.empty() ? 0.0f : _elements[at].Size;
        }
        const float height = maxSize * font.LineHeight() * lineSpacing;
        // The largest element sets the baseline, and smaller ones on the line share it, so mixed
        // sizes line up at the bottom of their letters.
        const float baseline = top - maxSize * font.Ascender();
        float pen = 0.0f;
        for (size_t i = range.Begin; i < range.End; ++i) {
            const float w = widthOf(_elements[i]);
            // Trailing spaces are placed too, even though they are taken off the line's width
            // below.
            _placed.push_back({i, pen, baseline, w, static_cast<int>(lineIndex)});
            pen += w;
        }
        // Trailing spaces do not count towards the line's width.
        float width = pen;
        for (size_t i = range.End; i > range.Begin; --i) {
            const RichTextElement& e = _elements[i - 1];
            if (e.Type != RichTextElement::Kind::Character || e.Codepoint != U' ') {
                break;
            }
            width -= widthOf(e);
        }
        _lines.push_back({width, height, top});
        _width = std::max(_width, width);
        top -= height;
    }
    // top has moved down from 0 by each line's height, so its negative is the total: two lines of
    // 40 leave it at -80 and give 80.
    _height = -top;
}

}  // namespace Engine
