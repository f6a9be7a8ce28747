#pragma once

namespace Game::Scripts {

// The physics layers of character parts that no game code tests by number, and the pairs of them that
// never meet: detection spheres do not see one another or bullets, and bullets do not see one another.
// The pairs are data ("Physics/CharacterLayers", a layer matrix asset); start-up applies them.
struct CharacterLayers {
    static constexpr int DETECTION_LAYER = 2;
    static constexpr int BULLET_LAYER = 9;

    // Replaces the physics layer matrix with the asset's; false (logged) when it is missing or malformed.
    static bool ApplyCollisionMatrix();
};

}  // namespace Game::Scripts
