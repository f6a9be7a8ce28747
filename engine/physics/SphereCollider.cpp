/*
 * Describes the sphere as a single disc part with the radius in all three size components, and
 * reports radius changes through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::vector<ColliderShapePart> SphereCollider::ShapeParts() const {
    return {{ColliderShapePart::Kind::Disc, _center, glm::vec3(_radius)}};
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::SphereCollider)
