#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// The game's sprites by name ("Soft", "panel", "button_green"), read from the sprite sheets that the asset
// build makes: the index "Sprites/Sprites.json" lists each sheet's PNG and its sprites' rectangles, pivots
// and borders. The game's start-up reads them in a step of its own (Load); anything asked before that reads
// them on first use.
class Sprites {
public:
    // Reads the index and decodes every sheet now, unless that was done already.
    static void Load();
    // Loading spread over `parts` steps: part k (from 0) reads the index if needed and decodes the sheets'
    // rows up to (k + 1) / parts of each image; the last part finishes them. Asking for a sprite while
    // sheets are half decoded finishes them first. Nothing (and no warning) without an index.
    static void LoadPart(int part, int parts);
    // The sprite, or null (with a warning, once per name) when no sheet has it.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // Adds or replaces a sprite made by code (tests, generated images).
    static void Add(std::shared_ptr<Sprite> sprite);
    // Forgets everything; the index is read again on next use. For tests.
    static void Reset();
    // Changes whenever a name may answer another sprite than before (sheets read, a sprite added or
    // replaced, everything forgotten), so that what was built from the answers can tell it still holds.
    static uint64_t Generation();
};

}  // namespace Engine
