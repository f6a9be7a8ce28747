/*
 * Ties a collider to the physics world and reports its body and world bounds. Enabling adds it to
 * PhysicsWorld and disabling removes it; while a record exists, shape changes rebuild it and the
 * body is read from it. Bounds uses just ShapeParts and the transform, so it needs no record.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger != trigger) {
        _isTrigger = trigger;
        ShapeChanged();
    }
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The record alone decides: if it has no body the result is null, without searching parents.
    if (_record != nullptr) {
        return _record->Body ? _record->Body->Rigid : nullptr;
    }
    for (SceneObject* object = Owner(); object != nullptr; object = object->Parent()) {
        // An inactive Rigidbody doesn't end the search; the parent is tried next.
        if (auto* rigidbody = object->GetComponent<Rigidbody>();
            rigidbody && rigidbody->IsActiveAndEnabled()) {
            return rigidbody;
        }
    }
    return nullptr;
}

ColliderBounds Collider::Bounds() const {
    const Transform* transform = GetTransform();
    if (transform == nullptr) {
        return {};
    }
    const glm::vec3 scale = transform->LossyScale();
    // Discs grow by the largest axis scale: (1, -3, 2) turns radius 0.5 into 1.5.
    const float discScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const ColliderShapePart& part : ShapeParts()) {
        if (part.Shape == ColliderShapePart::Kind::Disc) {
            const glm::vec3 center = transform->TransformPoint(part.Center);
            const glm::vec3 half = part.HalfExtents * discScale;
            low = glm::min(low, center - half);
            high = glm::max(high, center + half);
            continue;
        }
        // Bits 0, 1 and 2 pick the x, y and z signs; rotation can make any corner the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                 (corner & 4) ? 1.0f : -1.0f);
            const glm::vec3 point = transform->TransformPoint(part.Center + sign * part.HalfExtents);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // With no parts low keeps its huge start value, so a zero-size box at the object's position is
    // returned.
    if (low.x > high.x) {
        return {transform->Position(), glm::vec3(0.0f)};
    }
    return {(low + high) * 0.5f, high - low};
}

uint32_t Collider::Layer() const {
    return Owner() ? Owner()->Layer() : 0;
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().AddCollider(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (_record != nullptr) {
        PhysicsWorld::Instance().RebuildCollider(*this);
    }
}

}  // namespace Engine
