#pragma once

#include "game/world/MinedSourceComponent.h"

namespace Game::Scripts {

// A stone: each hit yields stone; it appears and answers hits as every deposit does (MinedSourceComponent).
class StoneComponent : public MinedSourceComponent {
public:
    StoneComponent(InteractableObjectModel* model, const InteractableObjectData& data);
};

}  // namespace Game::Scripts
