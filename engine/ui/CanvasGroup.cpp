/*
 * Combines the canvas groups on an object and its ancestors by walking the parent chain on each
 * call, keeping no result between calls.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

// The product starts at 1, so an object under no group stays opaque; 0.5 here and 0.5 on a parent
// give 0.25. Nothing clamps the result.
float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        UiComponents::ForEach<CanvasGroup>(*o, [&](const CanvasGroup& group) { alpha *= group._alpha; });
    }
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        bool interactable = true;
        UiComponents::ForEach<CanvasGroup>(
            *o, [&](const CanvasGroup& group) { interactable = interactable && group._interactable; });
        // Tested after the visit because a return inside the lambda would not leave this function.
        if (!interactable) {
            return false;
        }
    }
    return true;
}

// One false anywhere up the chain wins; a nested group cannot turn raycasts back on.
bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        bool blocks = true;
        UiComponents::ForEach<CanvasGroup>(
            *o, [&](const CanvasGroup& group) { blocks = blocks && group._blocksRaycasts; });
        if (!blocks) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::CanvasGroup)
