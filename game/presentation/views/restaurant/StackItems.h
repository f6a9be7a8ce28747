#pragma once

#include "game/core/enums/CollectableItemType.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts {

class ICollectableItem;

// The pooled item views the restaurant's stations stack: fish for the fish kind, the sushi for the dish of
// no kind, and the resource item of every other kind.
class StackItems {
public:
    // An item of the kind from the pool under parent, or null when the kind has no template.
    static ICollectableItem* Pop(CollectableItemType type, Engine::Transform* parent);
    // Makes count items of the kind ready in the pool.
    static void Spawn(CollectableItemType type, int count);
};

}  // namespace Game::Scripts
