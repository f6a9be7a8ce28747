#pragma once

#include "game/world/MinedSourceComponent.h"

namespace Game::Scripts {

// x
class IronComponent : public MinedSourceComponent {
public:
    IronComponent(InteractableObjectModel* model, const InteractableObjectData& data);

protected:
    Engine::Tween PlayAppearing() override;
    Engine::Tween PlayHitFeedback() override;
};

}  // namespace Game::Scripts
