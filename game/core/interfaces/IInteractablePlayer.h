#pragma once

#include <glm/glm.hpp>

#include "game/core/enums/MiningToolType.h"
#include "game/core/enums/UnitAnimationType.h"
#include "game/core/enums/UnitState.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class InteractableObjectModel;

// The player as trees, stones, iron deposits and fishing spots see it. The player's unit answers it through
// its mining component: an object in reach is handed over with EnterInteractiveZone (the mining component
// takes the object's tool) and taken back with ExitInteractiveZone; the tool in hand sets a hit's damage.
class IInteractablePlayer {
public:
    virtual ~IInteractablePlayer() = default;

    virtual void EnterInteractiveZone(InteractableObjectModel& object) = 0;
    virtual void ExitInteractiveZone(InteractableObjectModel& object) = 0;
    // The type of the tool in hand; None is the gun.
    virtual MiningToolType ActiveToolType() const = 0;

    virtual UnitState State() const = 0;
    virtual Engine::Transform* Transform() const = 0;
    // Turns to face the point; time 0 turns at once.
    virtual void LookAt(const glm::vec3& point, float time) = 0;
    virtual void SetLayerWeight(int layer, float weight) = 0;
    virtual void PlayAnimation(UnitAnimationType animation) = 0;
    // Plays the fishing rod's own animation; nothing when the rod has none.
    virtual void PlayFishingRodAnimation() = 0;
};

}  // namespace Game::Scripts
