/*
 * Filters a character's trigger contacts by layer and passes those with storage colliders on as
 * enter and exit events; other contacts are dropped.
 */
#include "game/presentation/views/parts/UnitCollectComponentView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/GameLayers.h"

namespace Game::Scripts {

namespace {

// The owner is tested first, so a collider without one counts as not storage instead of being
// dereferenced.
bool IsStorage(const Engine::Collider& collider) {
    return collider.Owner() != nullptr && collider.Owner()->Layer() == GameLayers::STORAGE_LAYER;
}

}  // namespace

void UnitCollectComponentView::OnTriggerEnter(Engine::Collider& other) {
    // With no subscribers the event is not invoked.
    if (IsStorage(other) && OnStorageEnter.Count() > 0) {
        OnStorageEnter.Invoke(other);
    }
}

void UnitCollectComponentView::OnTriggerExit(Engine::Collider& other) {
    if (IsStorage(other) && OnStorageExit.Count() > 0) {
        OnStorageExit.Invoke(other);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UnitCollectComponentView)
