#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "framework/model/BaseComponentOf.h"
#include "game/units/player/UnitMovement.h"

namespace Game::Scripts {

class UnitModel;

// Steers the player character: the input model hands it the steering vector every frame, and it turns the
// vector into the character's velocity, walking state and facing.
class PlayerComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    explicit PlayerComponent(UnitModel* model);

    // One frame of steering. A vector of squared length below 1e-10 stops the character (state Idle); any
    // other walks it at full speed along the vector (state Moving).
    void Move(glm::vec2 direction);
    // While walking, turns the character to its walking direction.
    void Update(float deltaTime) override;
    const UnitMovement& Movement() const { return _movement; }
    // The player is back after a death: collecting is no longer blocked.
    void Respawn() { _blockCollect = false; }

private:
    // One frame of the unit's movement: the body's velocity and the walking speed of the animation.
    void MoveUnit(glm::vec2 direction);
    // Turns the unit's view to its last walking direction.
    void RotateUnit();

    UnitMovement _movement;
    bool _blockCollect = false;
};

}  // namespace Game::Scripts
