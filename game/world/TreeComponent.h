#pragma once

#include "game/world/MinedSourceComponent.h"

namespace Game::Scripts {

// A tree: each hit yields wood; it grows in from nothing and shakes on a hit.
class TreeComponent : public MinedSourceComponent {
public:
    TreeComponent(InteractableObjectModel* model, const InteractableObjectData& data);

protected:
    Engine::Tween PlayAppearing(Engine::Transform& transform) override;
    Engine::Tween PlayHitFeedback(Engine::Transform& transform) override;
};

}  // namespace Game::Scripts
