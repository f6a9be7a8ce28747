#pragma once

#include "engine/physics/Collider.h"
#include "framework/events/Event.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/interfaces/IUnitViewComponent.h"

namespace Game::Scripts {

// Reports a character's contacts with storage colliders (layer 8) to the carried-stack exchange.
class UnitCollectComponentView : public GeneralTools::Pooling::BaseBehaviour, public IUnitViewComponent {
public:
    GeneralTools::Event<Engine::Collider&> OnStorageEnter;
    GeneralTools::Event<Engine::Collider&> OnStorageExit;

    UnitComponentType Type() const override { return UnitComponentType::CollectComponent; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Game::Scripts
