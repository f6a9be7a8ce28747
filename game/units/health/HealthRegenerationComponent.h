#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"

namespace Game::Scripts {

class HealthComponent;
class RegenerationArea;
class UnitModel;

// Heals the player while it stands in regeneration areas: every RegenerationDelay seconds inside, the health
// rises by the Regeneration value times the best factor of the areas it stands in. Leaving the last area
// resets the tick timer, so every visit waits a full delay before its first tick.
class HealthRegenerationComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    HealthRegenerationComponent(UnitModel* model, std::shared_ptr<HealthComponent> healthComponent,
                                std::shared_ptr<GameParam> regenerationValue,
                                std::shared_ptr<GameParam> regenerationSpeed);

    // One entry per reported contact: an area reported by two colliders counts twice and needs two exits.
    void AddRegenerationArea(RegenerationArea* area);
    void RemoveRegenerationArea(RegenerationArea* area);
    void StartRegeneration(float regenerationK);
    // Forgets every area: a player brought back elsewhere stands in none until one reports it again.
    void ClearRegenerationAreas();

    bool IsActive() const { return _regenerationIsActive; }
    float RegenerationK() const { return _regenerationK; }

    void Update(float deltaTime) override;
    void End() override;

private:
    void CheckRegeneration();
    void Tick();

    std::shared_ptr<GameParam> _regenerationValue;
    std::shared_ptr<GameParam> _regenerationSpeed;
    std::shared_ptr<GameProgress> _regenerationProgress;
    std::shared_ptr<HealthComponent> _healthComponent;
    std::vector<Engine::Ref<RegenerationArea>> _regenerationAreas;
    float _regenerationK = 1.0f;
    bool _regenerationIsActive = false;
    GeneralTools::Event<>::Id _tickSubscription = 0;
};

}  // namespace Game::Scripts
