#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLayout.h"

namespace Engine {

class Font;

enum class TextAlignment {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8
};
FRONTIER_ENUM(TextAlignment, {TextAlignment::TopLeft, "TopLeft"}, {TextAlignment::Top, "Top"},
              {TextAlignment::TopRight, "TopRight"}, {TextAlignment::Left, "Left"},
              {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"},
              {TextAlignment::BottomLeft, "BottomLeft"}, {TextAlignment::Bottom, "Bottom"},
              {TextAlignment::BottomRight, "BottomRight"})

// A rich-text label (tags: see RichTextLayout) drawn with the game's font in its rectangle, aligned as
// set, wrapping at the rectangle's width when wrapping is on. Font size is in canvas units. Shows at most
// MaxVisibleCharacters characters (sprites count as one), so texts can be revealed letter by letter.
class RichText : public Graphic {
public:
    RichText();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
    // Characters and sprites of the text, tags excluded.
    int CharacterCount() const;
    int VisibleCharacterCount() const;

    // The size the text needs: unwrapped width, and the height at that width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The size a text would need within the bounds (0 or less: unbounded); wraps at maxWidth when set and
    // wrapping is on.
    glm::vec2 GetPreferredValues(const std::string& text, float maxWidth = 0.0f,
                                 float maxHeight = 0.0f) const;

    // Lays the text out now (it is otherwise laid out when drawn or measured).
    void ForceMeshUpdate();
    // Render queue of the label's material; kept for code that sorts labels above other UI materials.
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    // The current layout (at the rectangle's width).
    const RichTextLayout& Layout() const;
    // Bounds of the drawn glyphs and sprites in local space (empty text: both zero).
    glm::vec2 TextBoundsMin() const { return TextBounds().first; }
    glm::vec2 TextBoundsMax() const { return TextBounds().second; }

    void Populate(std::vector<UiQuad>& quads) const override;
    // The kept quads themselves, without copying them.
    std::span<const UiQuad> Quads(std::vector<UiQuad>& scratch) const override;
    uint64_t QuadsVersion() const override { return _quadsVersion; }

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(RichText, _text),
                          FRONTIER_FIELD(RichText, _fontSize),
                          Engine::Field("_color", &RichText::_color),
                          FRONTIER_FIELD(RichText, _alignment),
                          FRONTIER_FIELD(RichText, _wrap),
                          FRONTIER_FIELD(RichText, _lineSpacing),
                          Engine::Field("_raycastTarget", &RichText::_raycastTarget),
                          FRONTIER_FIELD(RichText, _maxVisibleCharacters)};
    }

private:
    // The lowest and the highest corner of the drawn glyphs and sprites.
    std::pair<glm::vec2, glm::vec2> TextBounds() const;
    void EnsureLayout() const;
    // The same at a width already read from the rectangle.
    void EnsureLayoutAt(float width) const;
    // Top-left of the text block in local space, for the alignment.
    glm::vec2 BlockOrigin() const;
    // Appends the label's quads to `quads`.
    void BuildQuads(float pixelScale, std::vector<UiQuad>& quads) const;

    std::string _text;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::TopLeft;
    bool _wrap = true;
    float _lineSpacing = 1.0f;
    int _maxVisibleCharacters = std::numeric_limits<int>::max();
    int _renderQueue = 3000;

    // The game's font, taken on first use rather than when the label is made: templates make labels while
    // the game starts, before the start-up step that reads the font.
    Font* TheFont() const;
    mutable std::shared_ptr<Font> _font;
    mutable RichTextLayout _layout;
    mutable bool _layoutValid = false;
    mutable std::string _layoutText;
    mutable float _layoutSize = 0.0f;
    mutable float _layoutWidth = -1.0f;
    mutable bool _layoutWrap = true;
    mutable Color _layoutColor;
    // Goes up with every new layout, so that the kept quads know theirs is gone.
    mutable unsigned _layoutBuilds = 0;
    // The layout's characters and sprites, counted when it was built.
    mutable int _layoutCharacters = 0;

    // The quads drawn last, kept while nothing they were built from has changed: most labels show the
    // same text in the same place frame after frame. Inline sprites are found by name again only when the
    // sprites' names may answer differently (a sprite added or replaced, the sheets read or forgotten).
    struct QuadCacheKey {
        unsigned LayoutBuilds = 0;
        float X = 0.0f;
        float Y = 0.0f;
        float Width = 0.0f;
        float Height = 0.0f;
        TextAlignment Alignment = TextAlignment::TopLeft;
        Color Tint;
        float PixelScale = 0.0f;
        int Shown = 0;
        int AtlasGeneration = 0;
        uint64_t SpritesGeneration = 0;
        bool operator==(const QuadCacheKey&) const = default;
    };
    mutable std::vector<UiQuad> _quadCache;
    // 0 until the quads are first built.
    mutable uint64_t _quadsVersion = 0;
    mutable QuadCacheKey _quadCacheKey;
    // What the quads would be built from now, with the layout up to date for the rectangle.
    QuadCacheKey CurrentQuadCacheKey(const RectTransform::Rect& rect, float pixelScale) const;
};

}  // namespace Engine
