#pragma once

namespace Frontier {

// The scene shown until the game's start-up replaces it: a sunny meadow with a few crates, trees, rocks
// and a character, and a UI panel with rich text, icons and a button.
class TestScene {
public:
    static void Build();
};

}  // namespace Frontier
