/*
 * Paints JSON-described shapes onto a canvas with soft one-pixel edges. MakeShape turns a
 * description into a function giving the signed distance from a point to the shape's edge,
 * negative inside, plus the vertical extent used for gradients. PaintShape evaluates it at each
 * pixel centre, converts the distance to coverage and lets Blend lay the colour over what is
 * there. Later calls therefore paint on top of earlier ones.
 */
#include "ShapeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace SpriteTool {
namespace {

constexpr float PI = 3.14159265358979f;

struct Vec {
    float x = 0.0f;
    float y = 0.0f;
};

Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator*(Vec a, float s) {
    return {a.x * s, a.y * s};
}
float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Vec a) {
    return std::sqrt(Dot(a, a));
}

Vec ReadVec(const nlohmann::json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

// Signed distance to a polygon (negative inside), exact.
float PolygonDistance(const std::vector<Vec>& points, Vec p) {
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec a = points[j];
        const Vec b = points[i];
        const Vec edge = b - a;
        const float t = std::clamp(Dot(p - a, edge) / std::max(Dot(edge, edge), 1e-9f), 0.0f, 1.0f);
        best = std::min(best, Length(p - (a + edge * t)));
        // Counts edges crossed by a ray from p towards larger x; an odd count means inside. The
        // first test drops horizontal edges, so b.y - a.y is not zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -best : best;
}

using DistanceField = std::function<float(Vec)>;

// Bottom is the smaller y and Top the larger; PaintShape uses them only for the gradient, not to
// clip. The distance functions hold copies of their values, since they outlive MakeShape's locals.
struct Shape {
    DistanceField Distance;
    float Bottom = 0.0f;
    float Top = 0.0f;
};

Shape MakeShape(const nlohmann::json& json) {
    const std::string type = json.at("type").get<std::string>();
    if (type == "rect") {
        const auto& r = json.at("rect");
        const float x = r.at(0), y = r.at(1), w = r.at(2), h = r.at(3);
        // A radius above half the shorter side is cut down, or half would go negative. A 10 by 6
        // rect with radius 5 gets radius 3 and half (2, 0).
        const float radius = std::min(json.value("radius", 0.0f), std::min(w, h) * 0.5f);
        const Vec centre{x + w * 0.5f, y + h * 0.5f};
        const Vec half{w * 0.5f - radius, h * 0.5f - radius};
        return {[=](Vec p) {
                    const Vec d{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
                    const Vec outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
                    // Outside the inner box the first term is the distance; inside it is 0 and the
                    // second gives the negative distance to the nearest side. Taking off radius
                    // then grows and rounds the box.
                    return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - radius;
                },
                y, y + h};
    }
    if (type == "circle") {
        const Vec c = ReadVec(json.at("center"));
        const float r = json.at("radius");
        return {[=](Vec p) { return Length(p - c) - r; }, c.y - r, c.y + r};
    }
    if (type == "ellipse") {
        const Vec c = ReadVec(json.at("center"));
        const Vec radii = ReadVec(json.at("radii"));
        // Scaled-circle distance: close enough to the true distance for a one-pixel edge.
        return {[=](Vec p) {
                    const Vec q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
                    return (Length(q) - 1.0f) * std::min(radii.x, radii.y);
                },
                c.y - radii.y, c.y + radii.y};
    }
    if (type == "ring") {
        const Vec c = ReadVec(json.at("center"));
        const float r = json.at("radius");
        const float w = json.at("width");
        return {[=](Vec p) { return std::abs(Length(p - c) - r) - w * 0.5f; }, c.y - r - w, c.y + r + w};
    }
    if (type == "line") {
        const Vec a = ReadVec(json.at("from"));
        const Vec b = ReadVec(json.at("to"));
        const float w = json.at("width");
        return {[=](Vec p) {
                    const Vec edge = b - a;
                    const float t =
                        std::clamp(Dot(p - a, edge) / std::max(Dot(edge, edge), 1e-9f), 0.0f, 1.0f);
                    return Length(p - (a + edge * t)) - w * 0.5f;
                },
                std::min(a.y, b.y) - w, std::max(a.y, b.y) + w};
    }
    std::vector<Vec> points;
    if (type == "polygon") {
        for (const auto& point : json.at("points")) {
            points.push_back(ReadVec(point));
        }
    } else if (type == "star") {
        const Vec c = ReadVec(json.at("center"));
        const float outer = json.at("outer");
        const float inner = json.at("inner");
        const int count = json.value("points", 5);
        for (int i = 0; i < count * 2; ++i) {
            // Starts at the largest y and alternates outer and inner corners. Five points make ten
            // corners, 36 degrees apart.
            const float angle = PI / 2.0f + PI * static_cast<float>(i) / static_cast<float>(count);
            const float r = i % 2 == 0 ? outer : inner;
            points.push_back({c.x + std::cos(angle) * r, c.y + std::sin(angle) * r});
        }
    } else if (type == "heart") {
        const Vec c = ReadVec(json.at("center"));
        const float size = json.at("size");
        // The classic heart curve, scaled so it spans about `size` pixels.
        for (int i = 0; i < 96; ++i) {
            const float t = 2.0f * PI * static_cast<float>(i) / 96.0f;
            // Runs from -16 to 16, so size 34 gives a heart 32 wide. The exponent is a whole
            // number, so a negative sine is valid.
            const float x = 16.0f * std::pow(std::sin(t), 3.0f);
            const float y =
                13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
            points.push_back({c.x + x * size / 34.0f, c.y + y * size / 34.0f});
        }
    } else {
        throw std::runtime_error("unknown shape type \"" + type + "\"");
    }
    // Also protects points.front() below; a star with a count of 1 has two corners and fails here.
    if (points.size() < 3) {
        throw std::runtime_error("a " + type + " needs at least three points");
    }
    float bottom = points.front().y;
    float top = points.front().y;
    for (const Vec& point : points) {
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    return {[points](Vec p) { return PolygonDistance(points, p); }, bottom, top};
}

// Source over target, with colours not premultiplied by alpha. Opaque white at coverage 0.5 on a
// clear pixel gives a = 0.5 and outA = 0.5, so the colour stays full white at half alpha. The
// early return also avoids 0 / 0 when both are clear.
void Blend(Rgba& target, const Rgba& source, float coverage) {
    const float a = source[3] * coverage;
    if (a <= 0.0f) {
        return;
    }
    const float outA = a + target[3] * (1.0f - a);
    for (int c = 0; c < 3; ++c) {
        target[c] = (source[c] * a + target[c] * target[3] * (1.0f - a)) / outA;
    }
    target[3] = outA;
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t,
            a[3] + (b[3] - a[3]) * t};
}

}  // namespace

Rgba ParseColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) {
        throw std::runtime_error("colour \"" + text + "\" is not #RRGGBB or #RRGGBBAA");
    }
    auto channel = [&](size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    if (text[0] != '#') {
        throw std::runtime_error("colour \"" + text + "\" must start with #");
    }
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

// Reads every field before the first pixel, so a bad description throws with the canvas unchanged.
void PaintShape(Canvas& canvas, const nlohmann::json& json) {
    const Shape shape = MakeShape(json);
    const Rgba color = ParseColor(json.value("color", std::string("#FFFFFF")));
    const bool gradient = json.contains("top");
    const Rgba top = gradient ? ParseColor(json.at("top").get<std::string>()) : color;
    const float outline = json.value("outline", 0.0f);
    const Rgba outlineColor = ParseColor(json.value("outlineColor", std::string("#000000")));
    const float height = std::max(shape.Top - shape.Bottom, 1e-3f);
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = shape.Distance(p);
            if (d > 1.0f) {
                continue;
            }
            Rgba& pixel = canvas.At(x, y);
            // The outline colour fills the whole shape first and the fill, shrunk by outline, goes
            // over it. With outline 2 the band lies from d = -2 to 0, inside the shape, and a
            // see-through fill shows the outline colour beneath.
            if (outline > 0.0f) {
                Blend(pixel, outlineColor, std::clamp(0.5f - d, 0.0f, 1.0f));
            }
            // With Bottom 10 and Top 30, p.y = 15 gives t = 0.25, a quarter of the way from color
            // to top.
            const float t = std::clamp((p.y - shape.Bottom) / height, 0.0f, 1.0f);
            // The edge fades over one pixel: without an outline, d = 0 gives coverage 0.5 and d =
            // -0.5 gives 1.
            Blend(pixel, gradient ? Mix(color, top, t) : color, std::clamp(0.5f - (d + outline), 0.0f, 1.0f));
        }
    }
}

}  // namespace SpriteTool
