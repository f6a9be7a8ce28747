// Holds only what the game model needs of the day/night cycle so far: it is made, updated and reset.
#pragma once

namespace Game::Scripts {

// The day/night cycle of the current level.
class DayCycle {
public:
    // deltaTime: seconds of scaled time.
    void Update(float /*deltaTime*/) {}
    // Back to the first day; a level change calls it.
    void Reset() {}
};

}  // namespace Game::Scripts
