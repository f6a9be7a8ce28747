#pragma once

#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Engine {

class SceneObject;

// Fades and switches a whole UI branch: its alpha multiplies every element below it, interactable false
// turns off every button and slider below it, and blocks raycasts false lets the pointer pass through the
// branch (its elements receive no pointer events). Nested groups combine.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The combined values of every group on the object and its parents.
    static float EffectiveAlpha(const SceneObject& object);
    static bool EffectiveInteractable(const SceneObject& object);
    static bool EffectiveBlocksRaycasts(const SceneObject& object);

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(CanvasGroup, _alpha), FRONTIER_FIELD(CanvasGroup, _interactable),
                          FRONTIER_FIELD(CanvasGroup, _blocksRaycasts)};
    }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
