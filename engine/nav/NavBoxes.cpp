/*
 * Turns a box in an object's space into the yaw-only world box that the mesh build takes.
 */
#include "engine/nav/NavBoxes.h"

#include <cmath>

namespace Engine {

NavBox WorldNavBox(const Transform& transform, const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 forward = transform.Rotation() * glm::vec3(0, 0, 1);
    NavBox box;
    box.Center = transform.TransformPoint(center);
    // A mirrored (negative) scale must not give a negative size.
    box.Size = glm::abs(size * transform.LossyScale());
    // Yaw 0 faces +Z; a forward of (1, 0, 0) gives atan2(1, 0), so 90 degrees.
    box.YawDegrees = glm::degrees(std::atan2(forward.x, forward.z));
    return box;
}

}  // namespace Engine
