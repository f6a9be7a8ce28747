/*
 * Runs a source that is mined by hits, from its appearing through wear to regrowth. Start shows
 * the visual state that fits the health and plays the appearing, and the zone and collider are
 * switched on when that animation completes. Each hit then plays feedback, updates the visual
 * state and pays out a share of the record's resource amount. End closes the zone and collider for
 * the cooldown, after which health is refilled and the source appears again. Health belongs to the
 * model's health component and is read here through a borrowed pointer.
 */
#include "game/world/MinedSourceComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

namespace {

// A deposit's appearing: one jump on the spot.
constexpr float APPEAR_JUMP_POWER = 0.4f;
constexpr float APPEAR_JUMP_TIME = 0.5f;
// A deposit's hit feedback: a small scale punch.
const glm::vec3 HIT_PUNCH(0.03f, 0.03f, 0.03f);

}  // namespace

MinedSourceComponent::MinedSourceComponent(InteractableObjectModel* model, const InteractableObjectData& data,
                                           GameParamType resource, CollectableItemType item,
                                           const glm::vec3& hitStrength)
    : ResourceComponent(model, data), _hitStrength(hitStrength), _resource(resource), _item(item) {
    if (BaseInteractableObject* view = model->View()) {
        _transform = view->GetTransform();
        _visualStates = view->VisualStates();
    }
    if (_visualStates.empty()) {
        Engine::Log::Warning("{0} has no visual states to show", Engine::EnumName(data.Type));
    }
}

MinedSourceComponent::~MinedSourceComponent() {
    // The appearing tween calls back into this object on completion, so it must not outlive it.
    _appearing.Kill();
    _feedback.Kill();
}

int MinedSourceComponent::VisualStateIndex(int health, int fullHealth, int count) {
    if (count <= 0) {
        return -1;
    }
    if (fullHealth <= 0) {
        return 0;
    }
    const double share = static_cast<double>(fullHealth) / count;
    // With full health 8 and 4 states a share is 2: health 8 gives 4, clamped to the last index 3;
    // health 4 gives 2; health 1 gives 0.5, which rounds to 0. Higher indexes therefore stand for
    // a healthier source.
    const long index = std::lrint(static_cast<double>(health) / share);
    return static_cast<int>(std::clamp<long>(index, 0, count - 1));
}

int MinedSourceComponent::HitYield(int resourceAmount, int fullHealth, int damage) {
    if (fullHealth <= 0) {
        return 0;
    }
    // Amount 10 over full health 4 is 2.5 per point: damage 2 pays 5, while damage 1 pays 2, since
    // halves round to even by default. The sign of the damage is dropped, and rounding is done per
    // hit, so the hits together need not add up to the amount.
    return static_cast<int>(
        std::lrint(static_cast<double>(resourceAmount) / fullHealth * static_cast<double>(std::abs(damage))));
}

void MinedSourceComponent::Start() {
    // Owned by the model and null when it has no health component, which is why later uses check
    // it.
    _healthComponent = Model()->Health();
    UpdateVisualState();
    Execute();
}

void MinedSourceComponent::UpdateVisualState() {
    if (_healthComponent == nullptr) {
        return;
    }
    const int index = VisualStateIndex(_healthComponent->CurrentHealth(), _healthComponent->FullHealth(),
                                       static_cast<int>(_visualStates.size()));
    // The index is -1 when the view offers no visual states; whatever is on screen is then left
    // alone.
    if (index < 0) {
        return;
    }
    // The old state is hidden before the new one is shown: when both are the same object, the
    // reverse order would leave it switched off.
    if (Engine::SceneObject* shown = _currentVisualState.Get()) {
        shown->SetActive(false);
    }
    _currentVisualState = _visualStates[static_cast<size_t>(index)];
    _currentVisualStateIndex = index;
    if (Engine::SceneObject* next = _currentVisualState.Get()) {
        next->SetActive(true);
    }
}

void MinedSourceComponent::Execute() {
    BaseInteractableObject* view = Model()->View();
    if (view == nullptr) {
        return;
    }
    view->Owner()->SetActive(true);
    // A repeated start replaces a jump still in progress, so two of them do not move the transform
    // at once.
    _appearing.Kill();
    Engine::Transform* transform = _transform.Get();
    if (transform == nullptr) {
        // Nothing to animate: the source is there at once.
        OnAppeared();
        return;
    }
    _appearing = PlayAppearing(*transform);
}

Engine::Tween MinedSourceComponent::PlayAppearing(Engine::Transform& transform) {
    // The jump's target is the current position, so the source lands where it stood.
    return Engine::Tweens::Jump(&transform, transform.Position(), APPEAR_JUMP_POWER, 1, APPEAR_JUMP_TIME)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this] { OnAppeared(); });
}

Engine::Tween MinedSourceComponent::PlayHitFeedback(Engine::Transform& transform) {
    return Engine::Tweens::PunchScale(&transform, HIT_PUNCH, HIT_FEEDBACK_TIME, 1, 1.0f);
}

void MinedSourceComponent::OnAppeared() {
    BaseInteractableObject* view = Model()->View();
    if (view == nullptr) {
        return;
    }
    if (InteractiveZone* zone = view->GetInteractiveZone()) {
        // Done only after the appearing, so the player is not offered the source, nor can hit it,
        // while it is still in the air.
        zone->Owner()->SetActive(true);
    }
    view->EnableCollider();
}

void MinedSourceComponent::ReduceHealth(int amount) {
    // A feedback still running ends first, so the source always comes back to its own pose.
    _feedback.Complete();
    Engine::Transform* transform = _transform.Get();
    _feedback = transform != nullptr ? PlayHitFeedback(*transform) : Engine::Tween{};
    // The health was already lowered by the model before this call, so the state shown is the one
    // after the hit.
    UpdateVisualState();
    // Full health, not what is left, is the divisor, so equal hits pay equally from first to last.
    const int fullHealth = _healthComponent != nullptr ? _healthComponent->FullHealth() : _data.Health;
    const int yield = HitYield(_data.ResourceAmount, fullHealth, amount);
    ShowPopup(yield);
    AddResources(_resource, yield);
    SpawnResources(_item, yield);
    GameServices::Current().LightHaptic();
}

void MinedSourceComponent::ShowPopup(int amount) {
    const glm::vec3 position = _transform ? _transform->Position() : glm::vec3(0.0f);
    IGameServices& services = GameServices::Current();
    services.ShowResourcePopup(_resource, amount, position + glm::vec3(0.0f, POPUP_HEIGHT, 0.0f));
    services.ShowToolHitFx(_resource, position + glm::vec3(0.0f, FX_HEIGHT, 0.0f));
}

void MinedSourceComponent::End() {
    BaseInteractableObject* view = Model()->View();
    if (view != nullptr) {
        if (InteractiveZone* zone = view->GetInteractiveZone()) {
            // The view's owner stays active, so the used-up source remains visible during the
            // cooldown while it can no longer be reached.
            zone->Deactivate();
        }
        view->DisableCollider();
    }
    RestartCooldown();
}

void MinedSourceComponent::CooldownComplete() {
    if (_healthComponent != nullptr) {
        // Refilled before the visual state is chosen, or the source would reappear in its worn
        // look.
        _healthComponent->SetFullHealth();
    }
    UpdateVisualState();
    Execute();
}

}  // namespace Game::Scripts
