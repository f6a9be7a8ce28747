// Holds only the developer key that skips to the next level; the other keys come later.
#pragma once

namespace Game::Scripts {

// The developer keys, polled once per frame after loading: N, when released, loads the next level.
class Cheats {
public:
    static void Update();
};

}  // namespace Game::Scripts
