#include "game/world/StoneComponent.h"

namespace Game::Scripts {

// A deposit's hit strength is (3, 3, 3), though only a tree's shake reads its strength.
StoneComponent::StoneComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : MinedSourceComponent(model, data, GameParamType::Stone, CollectableItemType::Stone,
                           {3.0f, 3.0f, 3.0f}) {}

}  // namespace Game::Scripts
