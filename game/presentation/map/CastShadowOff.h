#pragma once

#include "engine/core/Behaviour.h"

namespace Game::Scripts {

// A scene tool: the meshes of the object's children stop casting shadows, and the first child's stops
// receiving them too. Nothing in the game calls it yet.
class CastShadowOff : public Engine::Behaviour {
public:
    void CastShadow();
};

}  // namespace Game::Scripts
