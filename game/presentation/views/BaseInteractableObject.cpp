#include "game/presentation/views/BaseInteractableObject.h"

#include "engine/core/Transform.h"
#include "game/world/InteractableObjectModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BaseInteractableObject)

namespace Game::Scripts {

void BaseInteractableObject::EnableCollider() {
    if (Engine::Collider* collider = _objectCollider.Get()) {
        collider->SetEnabled(true);
    }
}

void BaseInteractableObject::DisableCollider() {
    if (Engine::Collider* collider = _objectCollider.Get()) {
        collider->SetEnabled(false);
    }
}

void BaseInteractableObject::OnTriggerEnter(Engine::Collider& other) {
    // The object's own reach zone overlaps its collider; only what comes from outside is a hit.
    if (other.GetTransform()->IsChildOf(GetTransform())) {
        return;
    }
    if (auto model = Model()) {
        model->OnToolHit(&other);
    }
}

void BaseInteractableObject::DebugDestroy() {
    if (auto model = Model()) {
        model->Dispose();
    }
}

}  // namespace Game::Scripts
