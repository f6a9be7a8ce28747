#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace Engine {

class Rigidbody;
struct PhysicsColliderRecord;

// An axis-aligned box in world space.
struct ColliderBounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Size{0.0f};
    glm::vec3 Min() const { return Center - Size * 0.5f; }
    glm::vec3 Max() const { return Center + Size * 0.5f; }
    glm::vec3 Extents() const { return Size * 0.5f; }
};

// One piece of a collider's shape in the collider's own space, before scale: a disc (its footprint on the
// ground plane) or a box. HalfExtents gives the vertical extent for bounds as well.
struct ColliderShapePart {
    enum class Kind { Disc, Box };
    Kind Shape = Kind::Disc;
    glm::vec3 Center{0.0f};
    glm::vec3 HalfExtents{0.5f};
    // Discs scale by the largest scale component, boxes per axis.
};

// The base of sphere, box and capsule colliders. Colliders act on the ground plane: world X and Z are
// simulated, Y only counts for bounds, so two colliders at different heights still touch.
//
// A collider belongs to the nearest enabled Rigidbody on its object or above it; without one it is static
// and follows its transform when code moves it. A trigger reports contacts and never blocks; a solid
// collider blocks other solids whose layers collide (the layer matrix, Physics). Enabling and disabling the
// component adds it to and removes it from the world; see Physics for the trigger rules.
class Collider : public Behaviour {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // Offset from the object's origin, in the object's own space.
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    // The rigid body this collider moves with, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // The world-space box around the collider (from its transform even while it is disabled).
    ColliderBounds Bounds() const;
    // The layer of the collider's object.
    uint32_t Layer() const;

    // The shape pieces, in the collider's own space before scale.
    virtual std::vector<ColliderShapePart> ShapeParts() const = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("_isTrigger", &Collider::_isTrigger), Field("_center", &Collider::_center)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this after a change of size so that the world rebuilds the shape.
    void ShapeChanged();

    bool _isTrigger = false;
    glm::vec3 _center{0.0f};

private:
    friend class PhysicsWorld;
    PhysicsColliderRecord* _record = nullptr;
};

}  // namespace Engine
