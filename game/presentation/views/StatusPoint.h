#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Scripts {

class ICollectableItem;

// A slot of a station that holds at most one item.
class StatusPoint {
public:
    Engine::Ref<Engine::Transform> Point;

    bool IsFree() const { return _owner == nullptr; }
    ICollectableItem* Owner() const { return _owner; }
    void SetOwner(ICollectableItem* owner) { _owner = owner; }

private:
    // The item standing in the slot; items are pooled and never destroyed, so the pointer stays valid.
    ICollectableItem* _owner = nullptr;
};

}  // namespace Game::Scripts
