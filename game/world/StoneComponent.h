#pragma once

#include "game/world/MinedSourceComponent.h"

namespace Game::Scripts {

// x
class StoneComponent : public MinedSourceComponent {
public:
    StoneComponent(InteractableObjectModel* model, const InteractableObjectData& data);

protected:
    Engine::Tween PlayAppearing() override;
    Engine::Tween PlayHitFeedback() override;
};

}  // namespace Game::Scripts
