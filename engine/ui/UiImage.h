#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
FRONTIER_ENUM(ImageType, {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"},
              {ImageType::Filled, "Filled"})

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
FRONTIER_ENUM(FillMethod, {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"},
              {FillMethod::Radial90, "Radial90"}, {FillMethod::Radial180, "Radial180"},
              {FillMethod::Radial360, "Radial360"})

// A sprite (or plain colour without one) stretched over the element's rectangle. Sliced images keep the
// sprite's border unstretched (panels, buttons). Filled images show only a part given by the fill amount
// (0 to 1): from an edge for horizontal and vertical fills (origin 0: left/bottom, 1: right/top), or a
// sweep around the centre, an edge's midpoint or a corner for radial fills (origin 0 to 3: bottom, right,
// top, left for 360; the corners bottom-left, top-left, top-right, bottom-right for 90; the edges bottom,
// left, top, right for 180), clockwise unless told otherwise.
class UiImage : public Graphic {
public:
    std::shared_ptr<Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::string& SpriteName() const { return _spriteName; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    // Whether the sprite's pixels can be read (the transparent-pixel test of buttons needs it).
    bool IsReadable() const;

    void Populate(std::vector<UiQuad>& quads) const override;
    // The quads kept from the last call while nothing they are built from changed: most images stand
    // still frame after frame.
    std::span<const UiQuad> Quads(std::vector<UiQuad>& scratch) const override;
    uint64_t QuadsVersion() const override { return _quadsVersion; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_sprite", &UiImage::_spriteName),
                          Engine::Field("_color", &UiImage::_color),
                          Engine::Field("_raycastTarget", &UiImage::_raycastTarget),
                          FRONTIER_FIELD(UiImage, _type),
                          FRONTIER_FIELD(UiImage, _fillMethod),
                          FRONTIER_FIELD(UiImage, _fillOrigin),
                          FRONTIER_FIELD(UiImage, _fillAmount),
                          FRONTIER_FIELD(UiImage, _fillClockwise)};
    }

private:
    // Everything the quads are built from.
    struct QuadsKey {
        bool HasRect = false;
        float X = 0.0f;
        float Y = 0.0f;
        float Width = 0.0f;
        float Height = 0.0f;
        const Sprite* SpriteShown = nullptr;
        Color Drawn;
        ImageType Type = ImageType::Simple;
        FillMethod Method = FillMethod::Radial360;
        int Origin = 0;
        float Amount = 0.0f;
        bool Clockwise = true;
        bool operator==(const QuadsKey&) const = default;
    };
    QuadsKey CurrentQuadsKey() const;
    // The sprite by its name, found again when the name changed.
    const Sprite* ResolvedSprite() const;

    void PopulateSliced(std::vector<UiQuad>& quads, const Sprite& sprite) const;
    void PopulateLinearFill(std::vector<UiQuad>& quads) const;
    void PopulateRadialFill(std::vector<UiQuad>& quads) const;

    std::string _spriteName;
    mutable std::shared_ptr<Sprite> _sprite;
    mutable std::string _resolvedName;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;

    mutable std::vector<UiQuad> _quads;
    mutable QuadsKey _quadsKey;
    // The sprite the kept quads show, held so that no other sprite takes its address while the key names
    // it.
    mutable std::shared_ptr<Sprite> _quadsSprite;
    // 0 until the quads are first built.
    mutable uint64_t _quadsVersion = 0;
};

}  // namespace Engine
