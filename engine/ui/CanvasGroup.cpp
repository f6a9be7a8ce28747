#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            alpha *= group->_alpha;
        }
    }
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->_interactable) {
                return false;
            }
        }
    }
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->_blocksRaycasts) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::CanvasGroup)
