// Holds only what the frame loop needs of the developer keys so far: the per-frame poll.
#pragma once

namespace Game::Scripts {

// The developer keys, polled once per frame after loading.
class Cheats {
public:
    static void Update() {}
};

}  // namespace Game::Scripts
