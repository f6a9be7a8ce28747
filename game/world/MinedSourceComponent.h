#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/world/ResourceComponent.h"

namespace Game::Scripts {

class HealthComponent;

// What trees, stones and iron deposits share: every hit lowers their health and at once adds to the stock
// the share of the resource amount that the damage is of the full health, shows a popup and an effect and
// sends items flying to the player; a used-up source vanishes and regrows after its cooldown. The shown
// state object follows the health, from the most used up (index 0) to whole (last).
class MinedSourceComponent : public ResourceComponent {
public:
    // Seconds of the hit feedback.
    static constexpr float HIT_FEEDBACK_TIME = 0.1f;
    // Heights over the object at which the popup and the hit effect show.
    static constexpr float POPUP_HEIGHT = 0.9f;
    static constexpr float FX_HEIGHT = 0.1f;

    ~MinedSourceComponent() override;

    void Start() override;
    // The source is used up: the zone hides (releasing the player), the collider is switched off and the
    // regrowth timer runs.
    void End() override;
    // A hit; amount is the (negative) change the health component has already taken.
    void ReduceHealth(int amount) override;
    // The source regrows: full health without events, the whole state, and it appears again.
    void CooldownComplete() override;
    // Makes the source appear; when the appearing ends, the zone and the collider are switched on.
    void Execute();

    GameParamType Resource() const { return _resource; }
    CollectableItemType Item() const { return _item; }
    // The index of the state object shown now, -1 when none is.
    int CurrentVisualState() const { return _currentVisualStateIndex; }

    // The state index for a health: health / (full / count) rounded half to even, capped at count - 1.
    // A full health of 0 or less counts as used up (index 0).
    static int VisualStateIndex(int health, int fullHealth, int count);
    // The yield of a hit: resource amount / full health * damage, rounded half to even; 0 when the full
    // health is 0 or less.
    static int HitYield(int resourceAmount, int fullHealth, int damage);

protected:
    MinedSourceComponent(InteractableObjectModel* model, const InteractableObjectData& data,
                         GameParamType resource, CollectableItemType item, const glm::vec3& hitStrength);

    // The appearing tween of the kind, played on the source's transform; it must call OnAppeared when it
    // ends. Stones and iron deposits jump on the spot.
    virtual Engine::Tween PlayAppearing(Engine::Transform& transform);
    // The hit feedback tween of the kind. Stones and iron deposits punch their scale.
    virtual Engine::Tween PlayHitFeedback(Engine::Transform& transform);
    void OnAppeared();

    glm::vec3 _hitStrength;

private:
    void UpdateVisualState();
    void ShowPopup(int amount);

    GameParamType _resource;
    CollectableItemType _item;
    std::vector<Engine::Ref<Engine::SceneObject>> _visualStates;
    Engine::Ref<Engine::SceneObject> _currentVisualState;
    int _currentVisualStateIndex = -1;
    HealthComponent* _healthComponent = nullptr;
    // Killed with the component, whose handlers they call.
    Engine::Tween _appearing;
    Engine::Tween _feedback;
};

}  // namespace Game::Scripts
