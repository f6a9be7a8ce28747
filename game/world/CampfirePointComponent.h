#pragma once

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/presentation/views/points/CampfirePointView.h"

namespace Game::Scripts {

class BasePointModel;
class HealthComponent;

// Keeps the campfire's fire burning while the station has health: out at 0, lit again by the first
// healing. The fire follows the health from the start, so a campfire restored at 0 health is dark. A
// campfire whose view is marked for the tutorial brings one enemy that raids the stations when it is built
// (not when it is restored built).
class CampfirePointComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    explicit CampfirePointComponent(BasePointModel* model);

    void End() override;

private:
    void UpdateFire(int currentHealth);
    void OnBuilded();

    Engine::Ref<CampfirePointView> _pointView;
    HealthComponent* _healthComponent = nullptr;
    GeneralTools::Event<int, int>::Id _healthHandler = 0;
    GeneralTools::Event<BasePointModel*>::Id _builtHandler = 0;
};

}  // namespace Game::Scripts
