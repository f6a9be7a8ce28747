#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace Game::Scripts {

// The player character's walking: one frame of steering input becomes a velocity, and the last walking
// direction becomes the facing. The steering input is the vector from the finger back to the press point
// (see InputModel), so both of its axes are reversed: the character walks the way the finger was dragged.
// Screen x drives world x and screen y drives world z, both turned by the map camera's yaw.
class UnitMovement {
public:
    // Inputs whose squared length is below this stop the character.
    static constexpr float STOP_SQR_LENGTH = 1e-10f;
    // Each axis of the input counts up to this much; longer inputs keep their direction.
    static constexpr float INPUT_LIMIT = 2.0f;
    // Walking directions shorter than this do not turn the character.
    static constexpr float MIN_TURN_SPEED = 0.01f;

    // The velocity for this frame's input, in units per second: the walking direction at full speed
    // whatever the input's length, its vertical part the body's present vertical velocity. A stopping
    // input gives zero and leaves the last walking direction as it was.
    glm::vec3 Move(glm::vec2 direction, float speed, float verticalVelocity, const glm::quat& cameraRotation);

    // The facing along the last walking direction (a turn about the vertical axis only); none while that
    // direction is too short to say.
    std::optional<glm::quat> Rotate();

    glm::vec2 DirectionClamped() const { return _directionClamped; }
    // The last walking direction, turned by the camera's yaw; not normalised.
    glm::vec3 CurrentSpeed() const { return _currentSpeed; }
    // The last facing as Euler angles in degrees: (0, yaw, 0).
    glm::vec3 Rotation() const { return _rotation; }

private:
    glm::vec2 _directionClamped{0.0f};
    glm::vec3 _currentSpeed{0.0f};
    glm::vec3 _rotation{0.0f};
};

}  // namespace Game::Scripts
