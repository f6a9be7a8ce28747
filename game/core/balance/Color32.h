/*
 * A small colour value, compared channel by channel.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// An 8-bit RGBA colour; in a sheet cell "r:g:b:a" (51:71:118:255).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Opaque unless stated, so a colour given only three channels is not invisible.
    std::uint8_t a = 255;

    static constexpr bool SHEET_VALUE = true;
    // Keeps the order of the cell text: r, g, b, then a.
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Color32, r), FRONTIER_FIELD(Color32, g), FRONTIER_FIELD(Color32, b),
                          FRONTIER_FIELD(Color32, a)};
    }
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Game::Scripts
