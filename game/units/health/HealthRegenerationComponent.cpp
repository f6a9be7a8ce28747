/*
 * Turns time spent in regeneration areas into heals. Each change to the area list ends in
 * CheckRegeneration, which decides whether healing is active and with what factor. While it is
 * active, Update feeds the frame time to a timer, and the timer's completion event runs Tick,
 * which heals and shows the effect.
 */
#include "game/units/health/HealthRegenerationComponent.h"

#include <algorithm>

#include "game/core/combat/HealthComponent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/map/RegenerationArea.h"
#include "game/presentation/views/UnitView.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

HealthRegenerationComponent::HealthRegenerationComponent(UnitModel* model,
                                                         std::shared_ptr<HealthComponent> healthComponent,
                                                         std::shared_ptr<GameParam> regenerationValue,
                                                         std::shared_ptr<GameParam> regenerationSpeed)
    : BaseComponentOf<UnitModel>(model),
      _regenerationValue(std::move(regenerationValue)),
      _regenerationSpeed(std::move(regenerationSpeed)),
      _healthComponent(std::move(healthComponent)) {
    // The delay is taken once: later upgrades of RegenerationDelay do not reach a running timer.
    const float delay = _regenerationSpeed ? _regenerationSpeed->Value() : 0.0f;
    _regenerationProgress =
        std::make_shared<GameProgress>(GameParamType::Timer, std::make_shared<BigNumber>(delay), true);
    _tickSubscription = _regenerationProgress->CompletedEvent.Add([this] { Tick(); });
}

void HealthRegenerationComponent::AddRegenerationArea(RegenerationArea* area) {
    _regenerationAreas.emplace_back(area);
    // Entering a further area does not reset the timer, so the time already gathered towards the
    // next tick is kept.
    CheckRegeneration();
}

void HealthRegenerationComponent::RemoveRegenerationArea(RegenerationArea* area) {
    const auto found = std::find_if(_regenerationAreas.begin(), _regenerationAreas.end(),
                                    [area](const auto& entry) { return entry.Get() == area; });
    if (found != _regenerationAreas.end()) {
        _regenerationAreas.erase(found);
    }
    CheckRegeneration();
}

void HealthRegenerationComponent::ClearRegenerationAreas() {
    _regenerationAreas.clear();
    CheckRegeneration();
}

// Switches healing on without an area. The factor holds until the next CheckRegeneration, which
// replaces it, or switches healing off if the list is empty.
void HealthRegenerationComponent::StartRegeneration(float regenerationK) {
    _regenerationIsActive = true;
    _regenerationK = regenerationK;
}

void HealthRegenerationComponent::CheckRegeneration() {
    // An area destroyed with its map sends no exit; it no longer counts.
    std::erase_if(_regenerationAreas, [](const auto& entry) { return !entry; });
    if (_regenerationAreas.empty()) {
        _regenerationIsActive = false;
        _regenerationProgress->Reset();
        return;
    }
    // The strongest area wins and factors are not added: 1.5 and 2 give 2. Starting from zero, a
    // negative factor counts as 0.
    float best = 0.0f;
    for (const auto& area : _regenerationAreas) {
        best = std::max(best, area->RegenerationK());
    }
    _regenerationK = best;
    _regenerationIsActive = true;
}

void HealthRegenerationComponent::Update(float deltaTime) {
    if (_regenerationIsActive) {
        _regenerationProgress->Change(deltaTime, true);
    }
}

void HealthRegenerationComponent::Tick() {
    // At full health both the heal and its effect are skipped, but the timer is not touched.
    if (!_healthComponent || _healthComponent->IsFull()) {
        return;
    }
    const int perTick = _regenerationValue ? _regenerationValue->IntValue() : 0;
    // The product is cut towards zero: a factor of 1.5 with 5 per tick gives 7.5 and heals 7.
    _healthComponent->ChangeHealth(static_cast<int>(_regenerationK * static_cast<float>(perTick)));
    if (const UnitView* view = Model()->View()) {
        GameServices::Current().ShowHealFx(view->GetTransform()->Position());
    }
}

void HealthRegenerationComponent::End() {
    // The handler captures this, so it must not outlast the component.
    _regenerationProgress->CompletedEvent.Remove(_tickSubscription);
}

}  // namespace Game::Scripts
