#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace SpriteTool {

// Premultiplied-free RGBA, 0 to 1.
using Rgba = std::array<float, 4>;

// An image being painted, rows bottom-up, straight (not premultiplied) alpha.
struct Canvas {
    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;
    Canvas(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}
    Rgba& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// "#RRGGBB" or "#RRGGBBAA"; throws std::runtime_error naming the text otherwise.
Rgba ParseColor(const std::string& text);

// Paints one shape of a sprite description onto the canvas, anti-aliased by its distance field:
//   {"type": "rect", "rect": [x, y, w, h], "radius": r}
//   {"type": "circle", "center": [x, y], "radius": r}
//   {"type": "ellipse", "center": [x, y], "radii": [rx, ry]}
//   {"type": "ring", "center": [x, y], "radius": r, "width": w}
//   {"type": "line", "from": [x, y], "to": [x, y], "width": w}
//   {"type": "polygon", "points": [[x, y], ...]}
//   {"type": "star", "center": [x, y], "outer": r, "inner": r, "points": n}
//   {"type": "heart", "center": [x, y], "size": s}
// with "color", optionally "top" (a vertical gradient from color at the shape's bottom to top at its top),
// "outline" (width in pixels) with "outlineColor". Coordinates are pixels, origin bottom-left.
void PaintShape(Canvas& canvas, const nlohmann::json& shape);

}  // namespace SpriteTool
