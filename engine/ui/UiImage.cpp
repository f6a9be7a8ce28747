/*
 * Turns a rectangle, a sprite and the fill settings into textured quads. Quads gathers what the
 * shape depends on into a key and rebuilds only when the key differs from the last one; Populate
 * then picks the plain, sliced, linear or radial form. Plain and filled shapes are worked out in a
 * unit square, and Frame maps the same unit point to both position and texture coordinate, so a
 * partial fill crops the sprite instead of squeezing it. A sprite given by name is looked up when
 * first needed, from const methods that update cached members.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float DEGREES = glm::pi<float>() / 180.0f;

struct Frame {
    glm::vec2 Min;
    glm::vec2 Size;
    glm::vec2 UvMin;
    glm::vec2 UvSize;
    glm::vec2 Local(glm::vec2 unit) const { return Min + unit * Size; }
    glm::vec2 Uv(glm::vec2 unit) const { return UvMin + unit * UvSize; }
};

UiQuad QuadFromUnit(const Frame& frame, std::array<glm::vec2, 4> unit, const Color& color,
                    const Texture* texture) {
    UiQuad quad;
    for (size_t i = 0; i < 4; ++i) {
        quad.Corners[i] = frame.Local(unit[i]);
        quad.Uvs[i] = frame.Uv(unit[i]);
    }
    quad.Color = color;
    quad.Texture = texture;
    return quad;
}

// Where a ray from a point inside the unit square leaves it.
glm::vec2 ExitPoint(glm::vec2 centre, float angle) {
    // Each axis gives the distance at which the ray meets the edge it heads for, and the nearer
    // one wins: from (0.5, 0.5) at angle 0, t is 0.5 and the exit (1, 0.5).
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // A component this small is rounding noise, as from the cosine of 90 degrees. With the
        // centre on an edge it could give t = 0 and collapse the ray onto the centre.
        if (std::abs(d[axis]) > 1e-6f) {
            const float edge = d[axis] > 0.0f ? 1.0f : 0.0f;
            t = std::min(t, (edge - centre[axis]) / d[axis]);
        }
    }
    return glm::clamp(centre + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

// A clockwise sweep runs from ClockwiseStart down by Total degrees; a counter-clockwise one covers
// the same range from its other end. Centre is in the unit square.
struct RadialSetup {
    glm::vec2 Centre;
    float ClockwiseStart;  // degrees, counter-clockwise from +x
    float Total;           // degrees of the full sweep
};

RadialSetup Radial(FillMethod method, int origin) {
    // Wraps any origin into 0..3, negative ones too: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        // Each start keeps the sweep inside the square: from corner (0, 0) it turns from 90 down
        // to 0 degrees.
        static const RadialSetup corners[4] = {
            {{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
        return corners[origin];
    }
    if (method == FillMethod::Radial180) {
        static const RadialSetup edges[4] = {
            {{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
        return edges[origin];
    }
    static const float starts[4] = {-90, 0, 90, 180};
    return {{0.5f, 0.5f}, starts[origin], 360};
}

}  // namespace

const Sprite* UiImage::ResolvedSprite() const {
    // A name whose lookup gave nothing is asked for again on the next call. With an empty name the
    // sprite held is left as it is.
    if (!_spriteName.empty() && (_resolvedName != _spriteName || !_sprite)) {
        _sprite = Sprites::Get(_spriteName);
        _resolvedName = _spriteName;
    }
    return _sprite.get();
}

std::shared_ptr<Sprite> UiImage::GetSprite() const {
    ResolvedSprite();
    return _sprite;
}

void UiImage::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    _spriteName = _sprite ? _sprite->Name : std::string();
    // Marks the name as resolved already, or ResolvedSprite would look it up and replace the
    // sprite just given.
    _resolvedName = _spriteName;
}

void UiImage::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

bool UiImage::IsReadable() const {
    const auto sprite = GetSprite();
    return sprite && sprite->Texture && sprite->Texture->IsReadable();
}

// Must hold every setting that Populate and its helpers read; one left out would leave old quads
// on screen after it changes.
UiImage::QuadsKey UiImage::CurrentQuadsKey() const {
    QuadsKey key;
    if (const RectTransform* rectTransform = GetRectTransform(); rectTransform != nullptr) {
        const auto rect = rectTransform->GetRect();
        key.HasRect = true;
        key.X = rect.x;
        key.Y = rect.y;
        key.Width = rect.width;
        key.Height = rect.height;
    }
    key.SpriteShown = ResolvedSprite();
    key.Drawn = DrawColor();
    key.Type = _type;
    key.Method = _fillMethod;
    key.Origin = _fillOrigin;
    key.Amount = _fillAmount;
    key.Clockwise = _fillClockwise;
    return key;
}

// The span points into _quads, so it holds only until the next rebuild.
std::span<const UiQuad> UiImage::Quads(std::vector<UiQuad>& /*scratch*/) const {
    const QuadsKey now = CurrentQuadsKey();
    if (_quadsVersion == 0 || !(now == _quadsKey)) {
        _quadsKey = now;
        // CurrentQuadsKey has just resolved _sprite, so this is the sprite the key names. The
        // quads carry plain texture pointers taken from it.
        _quadsSprite = _sprite;
        _quads.clear();
        Populate(_quads);
        _quadsVersion = NewQuadsVersion();
    }
    return _quads;
}

void UiImage::Populate(std::vector<UiQuad>& quads) const {
    const RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr) {
        return;
    }
    const auto rect = rectTransform->GetRect();
    const auto sprite = GetSprite();
    const Texture* texture = sprite ? sprite->Texture.get() : nullptr;
    const glm::vec2 uvMin = sprite ? sprite->UvMin() : glm::vec2(0.0f);
    const glm::vec2 uvMax = sprite ? sprite->UvMax() : glm::vec2(1.0f);
    const Frame frame{rect.Min(), rect.Size(), uvMin, uvMax - uvMin};
    // A sliced image without a sprite or borders falls through to the single plain quad.
    if (_type == ImageType::Sliced && sprite && sprite->Border != glm::vec4(0.0f)) {
        PopulateSliced(quads, *sprite);
        return;
    }
    if (_type == ImageType::Filled) {
        if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
            PopulateLinearFill(quads);
        } else {
            PopulateRadialFill(quads);
        }
        return;
    }
    quads.push_back(QuadFromUnit(frame, {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}, DrawColor(), texture));
}

void UiImage::PopulateSliced(std::vector<UiQuad>& quads, const Sprite& sprite) const {
    const auto rect = GetRectTransform()->GetRect();
    // Borders in canvas units; shrunk together when the rectangle is smaller than both borders.
    glm::vec4 border = sprite.Border;
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to about 20 each, which leaves
    // no middle column. The texture coordinates below keep the full borders, so the corners are
    // squeezed, not cut.
    const float shrinkX = border.x + border.z > rect.width && border.x + border.z > 0.0f
                              ? rect.width / (border.x + border.z)
                              : 1.0f;
    const float shrinkY = border.y + border.w > rect.height && border.y + border.w > 0.0f
                              ? rect.height / (border.y + border.w)
                              : 1.0f;
    const float xs[4] = {rect.x, rect.x + border.x * shrinkX, rect.x + rect.width - border.z * shrinkX,
                         rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y * shrinkY, rect.y + rect.height - border.w * shrinkY,
                         rect.y + rect.height};
    const float tw = static_cast<float>(sprite.Texture->Width());
    const float th = static_cast<float>(sprite.Texture->Height());
    const float us[4] = {sprite.Rect.x / tw, (sprite.Rect.x + border.x) / tw,
                         (sprite.Rect.x + sprite.Rect.z - border.z) / tw,
                         (sprite.Rect.x + sprite.Rect.z) / tw};
    const float vs[4] = {sprite.Rect.y / th, (sprite.Rect.y + border.y) / th,
                         (sprite.Rect.y + sprite.Rect.w - border.w) / th,
                         (sprite.Rect.y + sprite.Rect.w) / th};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Leaves out cells without area, as where a border is 0 or the middle has been shrunk
            // away.
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) {
                continue;
            }
            UiQuad quad;
            quad.Corners = {glm::vec2(xs[column], ys[row]),
                            {xs[column + 1], ys[row]},
                            {xs[column + 1], ys[row + 1]},
                            {xs[column], ys[row + 1]}};
            quad.Uvs = {glm::vec2(us[column], vs[row]),
                        {us[column + 1], vs[row]},
                        {us[column + 1], vs[row + 1]},
                        {us[column], vs[row + 1]}};
            quad.Color = DrawColor();
            quad.Texture = sprite.Texture.get();
            quads.push_back(quad);
        }
    }
}

void UiImage::PopulateLinearFill(std::vector<UiQuad>& quads) const {
    if (_fillAmount <= 0.0f) {
        return;
    }
    const auto rect = GetRectTransform()->GetRect();
    const auto sprite = GetSprite();
    const glm::vec2 uvMin = sprite ? sprite->UvMin() : glm::vec2(0.0f);
    const glm::vec2 uvMax = sprite ? sprite->UvMax() : glm::vec2(1.0f);
    const Frame frame{rect.Min(), rect.Size(), uvMin, uvMax - uvMin};
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 low(0.0f);
    glm::vec2 high(1.0f);
    // With an amount of 0.25, origin 0 fills 0 to 0.25 along the axis and any other origin 0.75 to
    // 1.
    if (_fillOrigin == 0) {
        high[axis] = _fillAmount;
    } else {
        low[axis] = 1.0f - _fillAmount;
    }
    quads.push_back(QuadFromUnit(frame, {low, {high.x, low.y}, high, {low.x, high.y}}, DrawColor(),
                                 sprite ? sprite->Texture.get() : nullptr));
}

// Builds a fan of triangles around the centre. Steps are degrees travelled from the start,
// whichever way the sweep turns, and each neighbouring pair gives one triangle.
void UiImage::PopulateRadialFill(std::vector<UiQuad>& quads) const {
    if (_fillAmount <= 0.0f) {
        return;
    }
    const auto rect = GetRectTransform()->GetRect();
    const auto sprite = GetSprite();
    const glm::vec2 uvMin = sprite ? sprite->UvMin() : glm::vec2(0.0f);
    const glm::vec2 uvMax = sprite ? sprite->UvMax() : glm::vec2(1.0f);
    const Frame frame{rect.Min(), rect.Size(), uvMin, uvMax - uvMin};
    const RadialSetup setup = Radial(_fillMethod, _fillOrigin);
    const float sweep = setup.Total * _fillAmount;
    // Sweep in angle order: clockwise is decreasing angle.
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    // Radial90 at origin 0 starts at 90 going clockwise, but at 90 - 90 = 0 going
    // counter-clockwise, and so covers the same corner. A full circle starts at the same angle
    // both ways.
    const float start =
        _fillClockwise || setup.Total >= 360.0f ? setup.ClockwiseStart : setup.ClockwiseStart - setup.Total;
    std::vector<float> steps = {0.0f, sweep};
    // The square's corners must be fan points, or the triangles would cut them off.
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 d = corner - setup.Centre;
        // A corner that is itself the centre has no direction.
        if (glm::length(d) < 1e-6f) {
            continue;
        }
        const float angle = std::atan2(d.y, d.x) / DEGREES;
        // Clockwise from -90, corner (0, 0) at -135 lies 45 along, and corner (1, 0) at -45 gives
        // -45, wrapped to 315. A sweep of 180 thus takes in the corners at 45 and 135 and makes
        // three triangles.
        float along = std::fmod((angle - start) * direction, 360.0f);
        if (along < 0.0f) {
            along += 360.0f;
        }
        if (along > 0.0f && along < sweep) {
            steps.push_back(along);
        }
    }
    // The corners were added in their order around the square, not in sweep order.
    std::sort(steps.begin(), steps.end());
    const Texture* texture = sprite ? sprite->Texture.get() : nullptr;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i + 1] - steps[i] < 1e-4f) {
            continue;
        }
        const glm::vec2 a = ExitPoint(setup.Centre, (start + direction * steps[i]) * DEGREES);
        const glm::vec2 b = ExitPoint(setup.Centre, (start + direction * steps[i + 1]) * DEGREES);
        // The last point is given twice to make a triangle out of a four-cornered quad.
        quads.push_back(QuadFromUnit(frame, {setup.Centre, a, b, b}, DrawColor(), texture));
    }
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::UiImage)
