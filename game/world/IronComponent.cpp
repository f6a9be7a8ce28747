#include "game/world/IronComponent.h"

namespace Game::Scripts {

// A deposit's hit strength is (3, 3, 3), though only a tree's shake reads its strength.
IronComponent::IronComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : MinedSourceComponent(model, data, GameParamType::Iron, CollectableItemType::Iron, {3.0f, 3.0f, 3.0f}) {}

}  // namespace Game::Scripts
