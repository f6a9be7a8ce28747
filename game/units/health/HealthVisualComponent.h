#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponent.h"
#include "game/core/enums/HealthBarType.h"
#include "game/presentation/overlays/HealthBarUI.h"

namespace Game::Scripts {

class HealthComponent;

// Binds a pooled world-space health bar to a health component. The bar shows only while the health is below
// full; a character's bar follows its anchor every frame, a station's stays where it was placed. When the
// component ends (its owner is destroyed or dropped) the bar goes back to the pool.
class HealthVisualComponent : public GeneralTools::Model::BaseComponent {
public:
    HealthVisualComponent(GeneralTools::Model::BaseModel* model,
                          std::shared_ptr<HealthComponent> healthComponent,
                          Engine::Transform* healthBarPoint);

    // Called once, right after construction: takes the bar of that kind and draws the current health.
    void Init(HealthBarType healthBarType, bool followHealthPoint);
    // Hides the bar until the next health change below full.
    void Hide();

    HealthBarUI* Bar() const { return _healthBarUI.Get(); }

    void Update(float deltaTime) override;
    void End() override;

private:
    void Redraw(int currentHealth);
    void MoveToAnchor();

    Engine::Ref<Engine::Transform> _healthBarPoint;
    std::shared_ptr<HealthComponent> _healthComponent;
    Engine::Ref<HealthBarUI> _healthBarUI;
    HealthBarType _healthBarType = HealthBarType::None;
    bool _followHealthPoint = false;
    GeneralTools::Event<int, int>::Id _changedSubscription = 0;
};

}  // namespace Game::Scripts
