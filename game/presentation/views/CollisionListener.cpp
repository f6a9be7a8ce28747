/*
 * Forwards a sphere collider's radius. Without a collider, SetRadius drops the value instead of
 * keeping it for later, and Radius reports 0.
 */
#include "game/presentation/views/CollisionListener.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"

namespace Game::Scripts {

void CollisionListener::SetRadius(float value) {
    if (auto* collider = _collider.Get()) {
        collider->SetRadius(value);
    }
}

float CollisionListener::Radius() const {
    const auto* collider = _collider.Get();
    return collider != nullptr ? collider->Radius() : 0.0f;
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CollisionListener)
