/*
 * Ties a particle fire to a station's health and answers the moment the station is built. The
 * constructor sets the fire once from the current health and then lets HealthChanged drive it; a
 * station not yet built also waits for OnBuilded, which for a tutorial view spawns a raider with a
 * puff. Both handlers keep a bare this, so End has to remove them before the component goes.
 */
#include "game/world/CampfirePointComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {
// The puff shows a little above the ground.
constexpr float POOF_HEIGHT = 0.2f;
}  // namespace

CampfirePointComponent::CampfirePointComponent(BasePointModel* model)
    : BaseComponentOf<BasePointModel>(model),
      _pointView(dynamic_cast<CampfirePointView*>(model->View())),
      _healthComponent(model->Health()) {
    // Without health the constructor stops here, so the build is not watched either and no raider
    // comes.
    if (_healthComponent == nullptr) {
        Engine::Log::Error("Campfire {0} has no MaxHealth: its fire does not follow its health", model->ID());
        return;
    }
    if (!model->Builded()) {
        _builtHandler = model->OnBuilded.Add([this](BasePointModel*) { OnBuilded(); });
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
    // Play is called only when the fire is out, so a change from 5 to 4 health does not start it
    // again.
    if (currentHealth == 0) {
        fire->Stop();
    } else if (!fire->IsPlaying()) {
        fire->Play();
    }
}

void CampfirePointComponent::OnBuilded() {
    // A station is built once.
    Model()->OnBuilded.Remove(_builtHandler);
    _builtHandler = 0;
    const CampfirePointView* view = _pointView.Get();
    if (view == nullptr || !view->Tutorial()) {
        return;
    }
    const Engine::Transform* spawnPoint = view->SpawnEnemyPoint();
    if (spawnPoint == nullptr) {
        Engine::Log::Error("Campfire {0} has no spawn point for its raider", Model()->ID());
        return;
    }
    const glm::vec3 at = spawnPoint->Position();
    GameServices::Current().SpawnStationRaider(at);
    GameServices::Current().ShowPoofFx(at + glm::vec3(0.0f, POOF_HEIGHT, 0.0f));
}

void CampfirePointComponent::End() {
    if (_builtHandler != 0) {
        Model()->OnBuilded.Remove(_builtHandler);
        _builtHandler = 0;
    }
    // Clearing the pointer makes a second End skip the removal.
    if (_healthComponent != nullptr) {
        _healthComponent->HealthChanged.Remove(_healthHandler);
        _healthComponent = nullptr;
    }
}

}  // namespace Game::Scripts
