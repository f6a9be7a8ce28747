#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

class Font;

// One piece of parsed rich text: a character, an inline sprite or a line break, with the size and colour
// that the tags around it give.
struct RichTextElement {
    enum class Kind { Character, Sprite, LineBreak };
    Kind Type = Kind::Character;
    char32_t Codepoint = 0;
    std::string Sprite;
    float Size = 0.0f;
    Engine::Color Color;
};

// An element placed by the layout: its box on the line, in canvas units with y up, relative to the top
// left of the text block.
struct PlacedElement {
    size_t Element = 0;  // index into the parsed elements
    float X = 0.0f;
    float Baseline = 0.0f;
    float Width = 0.0f;
    int Line = 0;
};

struct RichTextLine {
    float Width = 0.0f;
    float Height = 0.0f;
    float Top = 0.0f;  // distance of its top below the block's top (0 or negative)
};

// Parses the tags the game's texts use and lays the text out in lines:
//   <size=N> or <size=N%> ... </size>, <color=#RRGGBB[AA]> or <color=name> ... </color>, <br>,
//   <sprite name=X> (or name="X").
// Anything else that looks like a tag is shown as written; '\n' also breaks the line.
class RichTextLayout {
public:
    static std::vector<RichTextElement> Parse(std::string_view text, float baseSize, const Color& baseColor);

    // Lays the elements out; with wrapping and a max width above 0, lines break at spaces (or inside a
    // word longer than the line).
    void Build(Font& font, std::vector<RichTextElement> elements, float maxWidth, bool wrap,
               float lineSpacing);

    const std::vector<RichTextElement>& Elements() const { return _elements; }
    const std::vector<PlacedElement>& Placed() const { return _placed; }
    const std::vector<RichTextLine>& Lines() const { return _lines; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    // Characters and sprites (line breaks not counted).
    int CharacterCount() const;

private:
    std::vector<RichTextElement> _elements;
    std::vector<PlacedElement> _placed;
    std::vector<RichTextLine> _lines;
    float _width = 0.0f;
    float _height = 0.0f;
};

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
