// Holds only what the game model's frame needs of the day/night cycle so far: it is made and updated.
#pragma once

namespace Game::Scripts {

// The day/night cycle of the current level.
class DayCycle {
public:
    // deltaTime: seconds of scaled time.
    void Update(float /*deltaTime*/) {}
};

}  // namespace Game::Scripts
