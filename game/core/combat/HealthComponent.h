#pragma once

#include "framework/events/Event.h"
#include "framework/model/BaseComponent.h"

namespace Game::Scripts {

// Integer health of a character, a station or an interactable object. After every change the current
// health lies within 0 and the full health; HealthChanged reports it with the change as asked, and
// HealthIsOver follows whenever the health is left at 0 or below.
class HealthComponent : public GeneralTools::Model::BaseComponent {
public:
    explicit HealthComponent(GeneralTools::Model::BaseModel* model);

    // (current health after the change, change amount as asked)
    GeneralTools::Event<int, int> HealthChanged;
    GeneralTools::Event<> HealthIsOver;

    int FullHealth() const { return _fullHealth; }
    int CurrentHealth() const { return _currentHealth; }
    // Current over full health as of the last change; 0 while the full health is 0 or less.
    float Normalize() const { return _normalize; }
    bool IsFull() const { return _currentHealth == _fullHealth; }
    int Difference() const { return _fullHealth - _currentHealth; }

    // Sets both values, then reports them through ChangeHealth(0) (so 0 or less also raises HealthIsOver).
    void SetHealthValues(int currentValue, int fullValue);
    // Back to full health without any event.
    void SetFullHealth();
    void IncreaseHealth(int amount) { ChangeHealth(amount); }
    void ReduceHealth(int amount) { ChangeHealth(-amount); }
    void ChangeHealth(int changeAmount);

private:
    int _fullHealth = 0;
    int _currentHealth = 0;
    float _normalize = 0.0f;
};

}  // namespace Game::Scripts
