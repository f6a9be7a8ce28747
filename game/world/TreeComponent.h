#pragma once

#include "game/world/MinedSourceComponent.h"

namespace Game::Scripts {

// x
class TreeComponent : public MinedSourceComponent {
public:
    TreeComponent(InteractableObjectModel* model, const InteractableObjectData& data);

protected:
    Engine::Tween PlayAppearing() override;
    Engine::Tween PlayHitFeedback() override;
};

}  // namespace Game::Scripts
