/*
 * Splits a capsule into box and disc parts from its radius, height and direction; setters store a
 * value, then report the shape change.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    _direction = std::clamp(direction, 0, 2);
    ShapeChanged();
}

std::vector<ColliderShapePart> CapsuleCollider::ShapeParts() const {
    const float radius = std::abs(_radius);
    // A height under twice the radius counts as that diameter, so reach can't go negative.
    const float half = std::max(std::abs(_height) * 0.5f, radius);
    // Values other than 0 and 2 end here, which keeps the axis indexing below in range.
    if (_direction != 0 && _direction != 2) {
        // Upright: a disc on the ground, the full height for bounds.
        return {{ColliderShapePart::Kind::Disc, _center, glm::vec3(radius, half, radius)}};
    }
    glm::vec3 axis(0.0f);
    axis[_direction] = 1.0f;
    const float reach = half - radius;
    std::vector<ColliderShapePart> parts;
    // Radius 0.5 and height 2 give reach 0.5; at zero reach both discs share the center.
    if (reach > 0.0f) {
        glm::vec3 extents(radius);
        extents[_direction] = reach;
        parts.push_back({ColliderShapePart::Kind::Box, _center, extents});
    }
    parts.push_back({ColliderShapePart::Kind::Disc, _center + axis * reach, glm::vec3(radius)});
    parts.push_back({ColliderShapePart::Kind::Disc, _center - axis * reach, glm::vec3(radius)});
    return parts;
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::CapsuleCollider)
