#include "game/presentation/views/InteractiveZone.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "framework/tools/SceneObjectExtensionMethods.h"
#include "game/core/GameLayers.h"

namespace Game::Scripts {

void InteractiveZone::Deactivate() {
    GeneralTools::Tools::SceneObjectExtensionMethods::Deactivate(this);
}

void InteractiveZone::OnTriggerEnter(Engine::Collider& other) {
    if (other.Layer() == GameLayers::PLAYER_LAYER) {
        OnEnter.Invoke(&other);
    }
}

void InteractiveZone::OnTriggerExit(Engine::Collider& other) {
    if (other.Layer() == GameLayers::PLAYER_LAYER) {
        OnExit.Invoke(&other);
    }
}

// The physics world ends the contacts of a disabled collider silently, so the zone says it itself; not
// while the scene is torn down, when the player it would release is being freed too.
void InteractiveZone::OnDisable() {
    if (Engine::Scene::Active().TearingDown()) {
        return;
    }
    OnExit.Invoke(nullptr);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::InteractiveZone)
