#include "game/world/CampfirePointComponent.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/combat/HealthComponent.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

CampfirePointComponent::CampfirePointComponent(BasePointModel* model)
    : BaseComponentOf<BasePointModel>(model),
      _pointView(dynamic_cast<CampfirePointView*>(model->View())),
      _healthComponent(model->Health()) {
    if (_healthComponent == nullptr) {
        Engine::Log::Error("Campfire {0} has no MaxHealth: its fire does not follow its health", model->ID());
        return;
    }
    _healthHandler = _healthComponent->HealthChanged.Add([this](int current, int) { UpdateFire(current); });
    UpdateFire(_healthComponent->CurrentHealth());
}

void CampfirePointComponent::UpdateFire(int currentHealth) {
    const CampfirePointView* view = _pointView.Get();
    Engine::ParticleSystem* fire = view != nullptr ? view->FireEffect() : nullptr;
    if (fire == nullptr) {
        return;
    }
    if (currentHealth == 0) {
        fire->Stop();
    } else if (!fire->IsPlaying()) {
        fire->Play();
    }
}

void CampfirePointComponent::End() {
    if (_healthComponent != nullptr) {
        _healthComponent->HealthChanged.Remove(_healthHandler);
        _healthComponent = nullptr;
    }
}

}  // namespace Game::Scripts
