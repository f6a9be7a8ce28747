#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// The game's sprites by name ("Soft", "panel", "button_green"), read on first use from the sprite sheets
// that the asset build makes: the index "Sprites/Sprites.json" lists each sheet's PNG and its sprites'
// rectangles, pivots and borders.
class Sprites {
public:
    // The sprite, or null (with a warning, once per name) when no sheet has it.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // Adds or replaces a sprite made by code (tests, generated images).
    static void Add(std::shared_ptr<Sprite> sprite);
    // Forgets everything; the index is read again on next use. For tests.
    static void Reset();
};

}  // namespace Engine
