/*
 * Switches off shadows on the mesh renderers of the object's direct children; deeper descendants
 * are not visited.
 */
#include "game/presentation/map/CastShadowOff.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Scripts {

void CastShadowOff::CastShadow() {
    Engine::Transform* transform = GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::MeshRenderer* renderer =
            transform->GetChild(i)->Owner()->GetComponent<Engine::MeshRenderer>();
        if (renderer == nullptr) {
            continue;
        }
        renderer->SetCastShadows(false);
        // Goes by child index, not by the first renderer found: if child 0 has no mesh renderer,
        // no child stops receiving shadows.
        if (i == 0) {
            renderer->SetReceiveShadows(false);
        }
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CastShadowOff)
