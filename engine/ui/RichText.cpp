/*
 * Turns a tagged string into textured quads for a label's rectangle, in two kept stages. The text
 * is parsed and laid out at the rectangle's width, then the placed elements are aligned, cut to
 * the visible count and made into quads. Setters merely store values: the layout compares its
 * inputs with those it was built from, and the quads compare a key holding the layout's build
 * count, so a new layout makes them stale too. The kept state is mutable and filled from const
 * methods, so the layout must be brought up to date before its members are read.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RichText::RichText() = default;

Font* RichText::TheFont() const {
    // When there is no default font yet, _font stays empty and the next call asks again. Callers
    // test the returned pointer first and may then use _font directly.
    if (!_font) {
        _font = Font::Default();
    }
    return _font.get();
}

// Only stores the string. The next layout request notices the difference by comparison, so several
// setters in a row cost one layout.
void RichText::SetText(std::string text) {
    _text = std::move(text);
}
void RichText::SetFontSize(float size) {
    _fontSize = size;
}
void RichText::SetAlignment(TextAlignment alignment) {
    _alignment = alignment;
}
void RichText::SetWrap(bool wrap) {
    _wrap = wrap;
}

void RichText::EnsureLayout() const {
    const RectTransform* rect = GetRectTransform();
    // Without a rectangle the width is 0, which Build takes as no limit, so the text stays
    // unwrapped.
    EnsureLayoutAt(rect ? rect->GetRect().width : 0.0f);
}

void RichText::EnsureLayoutAt(float width) const {
    // Changes through the setters, templates and direct field reads all show here.
    if (_layoutValid && _layoutText == _text && _layoutSize == _fontSize && _layoutWidth == width &&
        _layoutWrap == _wrap && _layoutColor == _color) {
        return;
    }
    _layoutText = _text;
    _layoutSize = _fontSize;
    _layoutWidth = width;
    _layoutWrap = _wrap;
    _layoutColor = _color;
    _layoutValid = true;
    // Counts a rebuild that ends up empty as well, so quads kept from the earlier text no longer
    // match their key.
    ++_layoutBuilds;
    if (TheFont() == nullptr) {
        _layout = RichTextLayout{};
    } else {
        _layout.Build(*_font, RichTextLayout::Parse(_text, _fontSize, _color), width, _wrap, _lineSpacing);
    }
    // Kept because counting walks all the elements, while the quad key needs the number on every
    // request.
    _layoutCharacters = _layout.CharacterCount();
}

const RichTextLayout& RichText::Layout() const {
    EnsureLayout();
    return _layout;
}

void RichText::ForceMeshUpdate() {
    // Makes the comparison fail even when no input differs. The build count goes up too, so the
    // quads are rebuilt the next time they are asked for.
    _layoutValid = false;
    EnsureLayout();
}

int RichText::CharacterCount() const {
    return Layout().CharacterCount();
}

int RichText::VisibleCharacterCount() const {
    EnsureLayout();
    // The default limit is the largest int, so the clamp turns it into the real count: with 10
    // characters, the default gives 10 and -3 gives 0.
    return std::clamp(_maxVisibleCharacters, 0, _layoutCharacters);
}

float RichText::PreferredWidth() const {
    return GetPreferredValues(_text).x;
}

float RichText::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    // With wrapping off the width goes in as 0, so just the line breaks in the text add height.
    return GetPreferredValues(_text, rect && _wrap ? rect->GetRect().width : 0.0f).y;
}

glm::vec2 RichText::GetPreferredValues(const std::string& text, float maxWidth, float maxHeight) const {
    if (TheFont() == nullptr) {
        return glm::vec2(0.0f);
    }
    // A local layout, so measuring another string leaves the label's kept layout and its build
    // count alone.
    RichTextLayout layout;
    layout.Build(*_font, RichTextLayout::Parse(text, _fontSize, _color), maxWidth, _wrap && maxWidth > 0.0f,
                 _lineSpacing);
    glm::vec2 size(layout.Width(), layout.Height());
    // Unwrapped text, or a single element wider than the limit, can still exceed maxWidth, so the
    // result is capped.
    if (maxWidth > 0.0f) {
        size.x = std::min(size.x, maxWidth);
    }
    if (maxHeight > 0.0f) {
        size.y = std::min(size.y, maxHeight);
    }
    return size;
}

// Reads _layout as it stands, so the caller has to bring the layout up to date first.
glm::vec2 RichText::BlockOrigin() const {
    const RectTransform* rectTransform = GetRectTransform();
    const auto rect = rectTransform ? rectTransform->GetRect() : RectTransform::Rect{};
    // Relies on the numbering of TextAlignment: dividing by 3 gives the row (top, middle, bottom)
    // and the remainder gives the column. BottomRight is 8, so row 2 and column 2.
    const int row = static_cast<int>(_alignment) / 3;
    const float height = _layout.Height();
    float top = rect.y + rect.height;
    if (row == 1) {
        // Centres the block: with y -50, height 100 and a text height of 40, top is -50 + 70 = 20,
        // and the text runs from 20 down to -20.
        top = rect.y + (rect.height + height) * 0.5f;
    } else if (row == 2) {
        top = rect.y + height;
    }
    return {rect.x, top};
}

void RichText::BuildQuads(float pixelScale, std::vector<UiQuad>& quads) const {
    EnsureLayout();
    if (TheFont() == nullptr) {
        return;
    }
    const RectTransform* rectTransform = GetRectTransform();
    const auto rect = rectTransform ? rectTransform->GetRect() : RectTransform::Rect{};
    const glm::vec2 origin = BlockOrigin();
    const int column = static_cast<int>(_alignment) % 3;
    const auto& elements = _layout.Elements();
    int shown = 0;
    const int limit = VisibleCharacterCount();
    for (const PlacedElement& placed : _layout.Placed()) {
        const RichTextElement& e = elements[placed.Element];
        if (shown >= limit) {
            break;
        }
        // Counted before anything is drawn, so a sprite that isn't found or a glyph that isn't
        // valid still uses up one visible character.
        ++shown;
        const RichTextLine& line = _layout.Lines()[static_cast<size_t>(placed.Line)];
        // Alignment across is worked out per line from that line's own width, which leaves out
        // trailing spaces.
        float lineX = rect.x;
        if (column == 1) {
            lineX = rect.x + (rect.width - line.Width) * 0.5f;
        } else if (column == 2) {
            lineX = rect.x + rect.width - line.Width;
        }
        const float penX = lineX + placed.X;
        const float baseline = origin.y + placed.Baseline;
        const Color color = e.Color * _tint;
        if (e.Type == RichTextElement::Kind::Sprite) {
            const auto sprite = Sprites::Get(e.Sprite);
            if (!sprite) {
                continue;
            }
            // Inline sprites sit on the descender line and are as tall as the font size.
            const float bottom = baseline + _font->Descender() * e.Size * 0.6f;
            UiQuad quad;
            quad.Corners = {glm::vec2(penX, bottom),
                            {penX + placed.Width, bottom},
                            {penX + placed.Width, bottom + e.Size},
                            {penX, bottom + e.Size}};
            const glm::vec2 a = sprite->UvMin();
            const glm::vec2 b = sprite->UvMax();
            // Same order as the corners: bottom-left, bottom-right, top-right, top-left.
            quad.Uvs = {a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)};
            // Sprites keep their own colours; only the alpha follows the text.
            quad.Color = Color(_tint.r, _tint.g, _tint.b, color.a);
            quad.Texture = sprite->Texture.get();
            quads.push_back(quad);
            continue;
        }
        // Glyphs are asked for at their size on screen: size 24 at a scale of 1.5 gives 36 pixels,
        // and each glyph pixel then covers 24 / 36 of a canvas unit.
        const int pixelSize = std::max(1, static_cast<int>(std::lrint(e.Size * pixelScale)));
        const Font::Glyph& glyph = _font->GlyphAt(e.Codepoint, pixelSize);
        if (!glyph.Valid) {
            continue;
        }
        // Glyph metrics are in pixels of the size they were rasterised at.
        const float unit = e.Size / static_cast<float>(std::clamp(pixelSize, 4, 200));
        // Snaps the left and top edges to whole pixel steps: at scale 2, 10.3 becomes 20.6, rounds
        // to 21 and gives 10.5. The other two edges follow from these, so rounding never changes
        // the glyph's size.
        const float x0 = std::round((penX + glyph.Left * unit) * pixelScale) / pixelScale;
        const float y1 = std::round((baseline + glyph.Top * unit) * pixelScale) / pixelScale;
        const float x1 = x0 + glyph.Width * unit;
        const float y0 = y1 - glyph.Height * unit;
        UiQuad quad;
        quad.Corners = {glm::vec2(x0, y0), {x1, y0}, {x1, y1}, {x0, y1}};
        // The atlas is stored bottom-up, so the bitmap's bottom row is at UvMin.y.
        quad.Uvs = {glyph.UvMin, glm::vec2(glyph.UvMax.x, glyph.UvMin.y), glyph.UvMax,
                    glm::vec2(glyph.UvMin.x, glyph.UvMax.y)};
        quad.Color = color;
        quad.Texture = _font->Atlas().get();
        quads.push_back(quad);
    }
}

// Needs the layout to be current, since it reads the build count and the character count. The
// visible count goes in clamped, so raising the limit past the end of the text rebuilds nothing.
RichText::QuadCacheKey RichText::CurrentQuadCacheKey(const RectTransform::Rect& rect,
                                                     float pixelScale) const {
    const Font* font = TheFont();
    return {_layoutBuilds,
            rect.x,
            rect.y,
            rect.width,
            rect.height,
            _alignment,
            _tint,
            pixelScale,
            std::clamp(_maxVisibleCharacters, 0, _layoutCharacters),
            font ? font->AtlasGeneration() : 0,
            Sprites::Generation()};
}

// The returned span looks into _quadCache, so a later call that rebuilds the quads makes it
// invalid. The scratch vector isn't used.
std::span<const UiQuad> RichText::Quads(std::vector<UiQuad>& /*scratch*/) const {
    const Canvas* canvas = GetCanvas();
    const float canvasScale = canvas ? canvas->ScaleFactor() : 1.0f;
    // BuildQuads divides by the scale, so a scale of zero or less is replaced by 1.
    const float scale = canvasScale > 0.0f ? canvasScale : 1.0f;
    // The rectangle is read once: the layout and the key below both follow it.
    const RectTransform* rectTransform = GetRectTransform();
    const auto rect = rectTransform ? rectTransform->GetRect() : RectTransform::Rect{};
    EnsureLayoutAt(rect.width);
    const QuadCacheKey now = CurrentQuadCacheKey(rect, scale);
    if (_quadsVersion == 0 || !(now == _quadCacheKey)) {
        // The key is read before building: an atlas that starts again mid-build leaves it stale.
        _quadCacheKey = now;
        _quadCache.clear();
        BuildQuads(scale, _quadCache);
        // Replaced only on a rebuild, so an unchanged version means the kept quads are the same.
        _quadsVersion = NewQuadsVersion();
    }
    return _quadCache;
}

void RichText::Populate(std::vector<UiQuad>& quads) const {
    std::vector<UiQuad> unused;
    const std::span<const UiQuad> kept = Quads(unused);
    quads.insert(quads.end(), kept.begin(), kept.end());
}

std::pair<glm::vec2, glm::vec2> RichText::TextBounds() const {
    std::vector<UiQuad> quads;
    // Built afresh at scale 1, apart from the kept quads, so each call costs a full build. Just
    // the characters visible now count towards the bounds.
    BuildQuads(1.0f, quads);
    if (quads.empty()) {
        return {glm::vec2(0.0f), glm::vec2(0.0f)};
    }
    glm::vec2 low = quads.front().Corners[0];
    glm::vec2 high = low;
    for (const UiQuad& quad : quads) {
        for (const glm::vec2& corner : quad.Corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    return {low, high};
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::RichText)
