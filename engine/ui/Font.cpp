/*
 * Loads a font through FreeType and turns its characters into two things: advances for layout, and
 * alpha bitmaps packed into one shared atlas texture for drawing. Load reads the face and prepares
 * an empty atlas; Advance and GlyphAt then fill their caches on demand. Both work on the same face
 * and its single glyph slot, so each sets the pixel size before loading a character. When the
 * atlas runs out of room, GlyphAt empties it and raises the generation. The default font sits in
 * one shared slot, which a reset hook clears.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>

#include "engine/core/EngineLoop.h"
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int ATLAS_SIZE = 1024;
// The size the layout metrics are read at; unhinted metrics scale linearly from it.
constexpr int METRIC_SIZE = 64;

// The game's font ships with its assets; the system's copy (fonts-dejavu-core) is the fallback for an asset
// folder made without it.
constexpr const char* FONT_ASSET = "Fonts/DejaVuSans";
constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The fallback path is returned without checking that it exists; a missing file shows up as an
// error in Load.
std::filesystem::path DefaultFontPath() {
    if (auto shipped = Resources::Locate(FONT_ASSET, ".ttf")) {
        return *shipped;
    }
    return SYSTEM_FONT;
}

// A local static is built on the first call, so the slot is ready whenever it is asked for,
// whatever the order in which other statics start.
std::shared_ptr<Font>& DefaultSlot() {
    static std::shared_ptr<Font> font;
    return font;
}

}  // namespace

// Owns the FreeType handles. The face belongs to the library, so it must be released first. The
// null checks cover a Load that stopped half way.
struct Font::Impl {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    ~Impl() {
        if (Face != nullptr) {
            FT_Done_Face(Face);
        }
        if (Library != nullptr) {
            FT_Done_FreeType(Library);
        }
    }
};

Font::Font() : _impl(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    auto& slot = DefaultSlot();
    // A failed load leaves the slot null, so the next call tries again and logs again.
    if (!slot) {
        slot = Load(DefaultFontPath());
    }
    return slot;
}

void Font::Reset() {
    // Drops the slot's reference alone: whoever still holds the font keeps it alive.
    DefaultSlot().reset();
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    // The constructor is private, so make_shared could not reach it. From here on an early return
    // frees whatever was opened, through Impl.
    std::shared_ptr<Font> font(new Font());
    if (FT_Init_FreeType(&font->_impl->Library) != 0) {
        Log::Error("Cannot start FreeType");
        return nullptr;
    }
    if (FT_New_Face(font->_impl->Library, path.string().c_str(), 0, &font->_impl->Face) != 0) {
        Log::Error("Cannot read the font {0}", path.string());
        return nullptr;
    }
    FT_Face face = font->_impl->Face;
    // Font units become fractions of the font size: an ascender of 1536 in a 2048-unit face gives
    // 0.75.
    const float units = static_cast<float>(face->units_per_EM);
    font->_ascender = static_cast<float>(face->ascender) / units;
    font->_descender = static_cast<float>(face->descender) / units;
    font->_lineHeight = static_cast<float>(face->height) / units;
    font->_atlas = std::make_shared<Texture>("FontAtlas", ATLAS_SIZE, ATLAS_SIZE);
    // White everywhere: the glyph's coverage is the alpha, so vertex colours tint the text. Filled a row at
    // a time: the atlas is four megabytes, made while the game starts.
    auto& pixels = font->_atlas->Pixels();
    const size_t rowBytes = static_cast<size_t>(ATLAS_SIZE) * 4;
    for (size_t i = 0; i < rowBytes; i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pixels[i + 3] = 0;
    }
    for (size_t row = rowBytes; row < pixels.size(); row += rowBytes) {
        std::copy_n(pixels.begin(), rowBytes, pixels.begin() + static_cast<std::ptrdiff_t>(row));
    }
    font->_atlas->MarkChanged();
    return font;
}

float Font::Advance(char32_t codepoint) {
    // A character that fails to load is remembered with an advance of 0, so it is not tried again.
    if (const auto it = _advances.find(codepoint); it != _advances.end()) {
        return it->second;
    }
    FT_Face face = _impl->Face;
    float advance = 0.0f;
    FT_Set_Pixel_Sizes(face, 0, METRIC_SIZE);
    if (FT_Load_Char(face, codepoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        // FreeType gives this advance in 16.16 fixed point: 2097152 / 65536 is 32 pixels, and at
        // the metric size of 64 that makes 0.5 per unit of font size.
        advance = static_cast<float>(face->glyph->linearHoriAdvance) / 65536.0f / METRIC_SIZE;
    }
    _advances[codepoint] = advance;
    return advance;
}

// Fills the atlas in rows from left to right, with one texel left free around each glyph so that
// neighbours do not touch. With the pen at 1000, a glyph 30 wide needs 1031 > 1024 and opens a new
// row above the tallest glyph of the current one. On false, x and y are left unset, though the pen
// may already have moved to the new row.
bool Font::Pack(int width, int height, int& x, int& y) {
    if (_penX + width + 1 > ATLAS_SIZE) {
        _penX = 1;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    if (_penY + height + 1 > ATLAS_SIZE) {
        return false;
    }
    x = _penX;
    y = _penY;
    _penX += width + 1;
    _rowHeight = std::max(_rowHeight, height);
    return true;
}

const Font::Glyph& Font::GlyphAt(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 200);
    // The clamp keeps the size within the low eight bits, so no two pairs share a key: character
    // 65 at size 20 gives 65 * 256 + 20 = 16660.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 8) | static_cast<uint64_t>(pixelSize);
    if (const auto it = _glyphs.find(key); it != _glyphs.end()) {
        return it->second;
    }
    Glyph glyph;
    FT_Face face = _impl->Face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int width = static_cast<int>(bitmap.width);
        const int height = static_cast<int>(bitmap.rows);
        int x = 0;
        int y = 0;
        if (width > 0 && height > 0) {
            if (!Pack(width, height, x, y)) {
                // Full: start the atlas again. Glyphs already placed this frame may show wrongly for one
                // frame; the UI is rebuilt every frame.
                Log::Warning("Glyph atlas full; starting it again");
                // Clearing destroys every cached glyph, so references returned by earlier calls
                // end here. Callers that kept texture coordinates can tell from the generation.
                _glyphs.clear();
                ++_atlasGeneration;
                _penX = _penY = 1;
                _rowHeight = 0;
                Pack(width, height, x, y);
            }
            auto& pixels = _atlas->Pixels();
            // The atlas is stored bottom-up; bitmap rows come top-down.
            for (int row = 0; row < height; ++row) {
                // For a glyph 10 high placed at y = 1, bitmap row 0 goes to atlas row 10 and row 9
                // to atlas row 1.
                const int atlasRow = y + (height - 1 - row);
                for (int column = 0; column < width; ++column) {
                    // Writes the alpha byte alone; the white laid down in Load stays. Source rows
                    // are stepped by pitch, which may differ from the width.
                    pixels[(static_cast<size_t>(atlasRow) * ATLAS_SIZE + x + column) * 4 + 3] =
                        bitmap.buffer[row * bitmap.pitch + column];
                }
            }
            _atlas->MarkChanged();
            glyph.Left = static_cast<float>(face->glyph->bitmap_left);
            glyph.Top = static_cast<float>(face->glyph->bitmap_top);
            glyph.Width = static_cast<float>(width);
            glyph.Height = static_cast<float>(height);
            glyph.UvMin = glm::vec2(x, y) / static_cast<float>(ATLAS_SIZE);
            glyph.UvMax = glm::vec2(x + width, y + height) / static_cast<float>(ATLAS_SIZE);
            glyph.Valid = true;
        }
    }
    // Blank and failed glyphs are stored too, with Valid false, so they are not loaded again. The
    // reference points into the map and survives later insertions, but not a restart of the atlas.
    return _glyphs[key] = glyph;
}

namespace {
// The default font goes with the other asset caches.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Font::Reset(); }, EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace Engine
