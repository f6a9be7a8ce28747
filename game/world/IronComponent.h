#pragma once

#include "game/world/MinedSourceComponent.h"

namespace Game::Scripts {

// An iron deposit: each hit yields iron; it appears and answers hits as every deposit does
// (MinedSourceComponent).
class IronComponent : public MinedSourceComponent {
public:
    IronComponent(InteractableObjectModel* model, const InteractableObjectData& data);
};

}  // namespace Game::Scripts
