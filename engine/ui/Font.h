#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace Engine {

// A font face read with FreeType, with a glyph atlas: glyphs are rasterised on first use at the pixel size
// they are shown at and packed into one texture (white, coverage in alpha). Layout uses the font's
// unhinted metrics, which scale linearly, so measuring does not depend on the screen size.
class Font {
public:
    struct Metrics {
        float Advance = 0.0f;  // per unit of font size
    };
    struct Glyph {
        // Placement relative to the pen on the baseline, in pixels of the rasterised size.
        float Left = 0.0f;
        float Top = 0.0f;
        float Width = 0.0f;
        float Height = 0.0f;
        glm::vec2 UvMin{0.0f};
        glm::vec2 UvMax{0.0f};
        bool Valid = false;
    };

    // DejaVu Sans: the copy in the finished assets ("Fonts/DejaVuSans.ttf"), else the system's; null (with an
    // error log) when neither can be read.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    // Forgets the default font; for tests.
    static void Reset();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Per unit of font size (multiply by the size in canvas units).
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // negative
    float LineHeight() const { return _lineHeight; }
    float Advance(char32_t codepoint);

    // The glyph rasterised at the given pixel size (clamped to 4..200); Valid is false for blank glyphs.
    const Glyph& GlyphAt(char32_t codepoint, int pixelSize);
    const std::shared_ptr<Texture>& Atlas() const { return _atlas; }
    // Goes up each time a full atlas starts again: glyph places read before then are stale.
    int AtlasGeneration() const { return _atlasGeneration; }

private:
    struct Impl;
    Font();
    bool Pack(int width, int height, int& x, int& y);

    std::unique_ptr<Impl> _impl;
    float _ascender = 0.8f;
    float _descender = -0.2f;
    float _lineHeight = 1.2f;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::shared_ptr<Texture> _atlas;
    int _penX = 1;
    int _penY = 1;
    int _rowHeight = 0;
    int _atlasGeneration = 0;
};

}  // namespace Engine
