/*
 * Holds a colour as four floats, with conversions from integer channels, arithmetic for tinting
 * and blending, and a field list that names the channels. Nothing here clamps, so values outside 0
 * to 1 pass through each operation.
 */
#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Fields.h"

namespace Engine {

// A linear RGBA colour, each channel 0 to 1. Written in data as {"r":..,"g":..,"b":..,"a":..}.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // From 8-bit channels, as colour pickers give them.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // From 0xRRGGBB.
    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f) {
        // Shifts and masks pick out one byte per channel: 0x7EC8E3 gives 126, 200 and 227, or
        // about 0.49, 0.78 and 0.89. Bits above the lowest 24 are ignored, so alpha comes only
        // from its own parameter.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha along with the colour; follow with WithAlpha to keep the opacity.
    friend Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend bool operator==(const Color&, const Color&) = default;

    // A t outside 0 to 1 extrapolates: from 0.2 to 0.6, t = 0.5 gives 0.4 and t = 2 gives 1.0.
    static Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Color, r), FRONTIER_FIELD(Color, g), FRONTIER_FIELD(Color, b),
                          FRONTIER_FIELD(Color, a)};
    }
};

}  // namespace Engine
