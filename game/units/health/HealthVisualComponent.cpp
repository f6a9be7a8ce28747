/*
 * Keeps a pooled health bar in step with a health component. Init takes the bar, places it,
 * subscribes to health changes and draws once; from then on each change goes through Redraw, which
 * also decides visibility. Update only moves a visible bar that follows its anchor, and End undoes
 * the subscription and the loan.
 */
#include "game/units/health/HealthVisualComponent.h"

#include "engine/core/SceneObject.h"
#include "framework/pooling/Pool.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/overlays/HealthBarUI.h"

namespace Game::Scripts {

HealthVisualComponent::HealthVisualComponent(GeneralTools::Model::BaseModel* model,
                                             std::shared_ptr<HealthComponent> healthComponent,
                                             Engine::Transform* healthBarPoint)
    : BaseComponent(model), _healthBarPoint(healthBarPoint), _healthComponent(std::move(healthComponent)) {}

void HealthVisualComponent::Init(HealthBarType healthBarType, bool followHealthPoint) {
    _healthBarType = healthBarType;
    _followHealthPoint = followHealthPoint;
    // The predicate limits the pool to bars of the requested kind.
    _healthBarUI = GeneralTools::Pooling::Pool::Pop<HealthBarUI>(
        GameServices::Current().WorldCanvasRoot(), true, true,
        [healthBarType](HealthBarUI& bar) { return bar.GetHealthBarType() == healthBarType; });
    MoveToAnchor();
    if (_healthComponent) {
        _changedSubscription =
            _healthComponent->HealthChanged.Add([this](int current, int /*change*/) { Redraw(current); });
        // The event reports later changes only, so the first draw, which also sets visibility, is
        // made by hand.
        Redraw(_healthComponent->CurrentHealth());
    }
}

void HealthVisualComponent::Redraw(int currentHealth) {
    HealthBarUI* bar = _healthBarUI.Get();
    if (bar == nullptr) {
        return;
    }
    const int fullHealth = _healthComponent->FullHealth();
    bar->Redraw(currentHealth, fullHealth);
    // Strictly below full: at 100 of 100 the bar is hidden, at 99 it shows.
    const bool shown = currentHealth < fullHealth;
    if (shown && !bar->Owner()->ActiveSelf()) {
        // A hidden bar is not carried along (see Update): it appears where its unit stands now.
        MoveToAnchor();
    }
    bar->Owner()->SetActive(shown);
}

void HealthVisualComponent::Hide() {
    if (HealthBarUI* bar = _healthBarUI.Get()) {
        bar->Owner()->SetActive(false);
    }
}

void HealthVisualComponent::MoveToAnchor() {
    HealthBarUI* bar = _healthBarUI.Get();
    Engine::Transform* anchor = _healthBarPoint.Get();
    if (bar != nullptr && anchor != nullptr) {
        bar->SetPosition(anchor->Position());
    }
}

void HealthVisualComponent::Update(float /*deltaTime*/) {
    const HealthBarUI* bar = _healthBarUI.Get();
    // A bar that does not follow is moved only in Init and when Redraw brings it back from hidden.
    if (_followHealthPoint && bar != nullptr && bar->Owner()->ActiveSelf()) {
        MoveToAnchor();
    }
}

void HealthVisualComponent::End() {
    if (_healthComponent) {
        // Unsubscribing comes first, so no health change can draw on a bar already handed back.
        _healthComponent->HealthChanged.Remove(_changedSubscription);
    }
    // Give the bar back so that a destroyed owner leaves nothing in the world.
    if (HealthBarUI* bar = _healthBarUI.Get()) {
        GeneralTools::Pooling::Pool::PushToPool<HealthBarUI>(bar);
    }
    // Once the reference is empty, Redraw, Hide and Update leave the bar alone, even if the pool
    // has lent it to another unit.
    _healthBarUI.Reset();
}

}  // namespace Game::Scripts
