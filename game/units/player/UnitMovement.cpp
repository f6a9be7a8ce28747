/*
 * Turns one steering vector into a velocity and keeps the direction it used, from which Rotate
 * later derives a yaw. Move therefore has to run before Rotate can give a facing.
 */
#include "game/units/player/UnitMovement.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Game::Scripts {

glm::vec3 UnitMovement::Move(glm::vec2 direction, float speed, float verticalVelocity,
                             const glm::quat& cameraRotation) {
    // Returning here also keeps a zero vector away from the normalisation below.
    if (glm::dot(direction, direction) < STOP_SQR_LENGTH) {
        return glm::vec3(0.0f);
    }
    // An input of (6, 8) has length 10 and becomes (1.2, 1.6), of length 2.
    _directionClamped =
        glm::length(direction) > INPUT_LIMIT ? glm::normalize(direction) * INPUT_LIMIT : direction;
    const glm::vec3 local(-glm::clamp(_directionClamped.x, -INPUT_LIMIT, INPUT_LIMIT), verticalVelocity,
                          -glm::clamp(_directionClamped.y, -INPUT_LIMIT, INPUT_LIMIT));
    _currentSpeed = cameraRotation * local;
    glm::vec3 velocity = glm::normalize(_currentSpeed) * speed;
    velocity.y = verticalVelocity;
    return velocity;
}

std::optional<glm::quat> UnitMovement::Rotate() {
    if (glm::length(_currentSpeed) <= MIN_TURN_SPEED) {
        return std::nullopt;
    }
    // The yaw of a look rotation along the direction: +Z is 0 degrees, +X is 90.
    float yaw = glm::degrees(std::atan2(_currentSpeed.x, _currentSpeed.z));
    // atan2 gives -180 to 180 degrees; a direction along -X gives -90, stored as 270.
    if (yaw < 0.0f) {
        yaw += 360.0f;
    }
    _rotation = glm::vec3(0.0f, yaw, 0.0f);
    return Engine::QuaternionFromEuler(_rotation);
}

}  // namespace Game::Scripts
