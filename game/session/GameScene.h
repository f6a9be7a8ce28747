#pragma once

namespace Game::Scripts {

// The scene the game plays in, before the game's own start-up runs: the root behaviour with its
// containers, the screen UI, the sun and the sea under the map, the render settings and the game camera.
// The region's map, the player and everything else are placed by the game once loading ends.
class GameScene {
public:
    static void Build();
};

}  // namespace Game::Scripts
