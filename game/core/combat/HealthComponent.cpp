#include "game/core/combat/HealthComponent.h"

#include <algorithm>

namespace Game::Scripts {

HealthComponent::HealthComponent(GeneralTools::Model::BaseModel* model) : BaseComponent(model) {}

void HealthComponent::SetHealthValues(int currentValue, int fullValue) {
    _fullHealth = fullValue;
    _currentHealth = currentValue;
    ChangeHealth(0);
}

void HealthComponent::SetFullHealth() {
    _currentHealth = _fullHealth;
}

void HealthComponent::ChangeHealth(int changeAmount) {
    // A negative full health from bad data still gives a valid range: nothing above 0.
    const long long next = static_cast<long long>(_currentHealth) + changeAmount;
    _currentHealth = static_cast<int>(std::clamp<long long>(next, 0, std::max(_fullHealth, 0)));
    // Without full health there is nothing to be a fraction of: the bar reads empty instead of NaN.
    _normalize =
        _fullHealth > 0 ? static_cast<float>(_currentHealth) / static_cast<float>(_fullHealth) : 0.0f;
    HealthChanged.Invoke(_currentHealth, changeAmount);
    // A handler may have changed the health: test what it is now.
    if (_currentHealth <= 0) {
        HealthIsOver.Invoke();
    }
}

}  // namespace Game::Scripts
