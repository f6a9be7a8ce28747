/*
 * Turns the stored size into one box part; a size of (2, -4, 6) gives half extents (1, 2, 3).
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    ShapeChanged();
}

std::vector<ColliderShapePart> BoxCollider::ShapeParts() const {
    return {{ColliderShapePart::Kind::Box, _center, glm::abs(_size) * 0.5f}};
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::BoxCollider)
