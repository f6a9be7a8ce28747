#pragma once

#include <glm/vec3.hpp>

#include "game/core/enums/CollectableItemType.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts {

// A collectable item view. Items are pooled scene objects that are never destroyed, so storages may keep
// them between frames.
class ICollectableItem {
public:
    virtual ~ICollectableItem() = default;
    virtual CollectableItemType Type() const = 0;
    // The local position the item is flying to in a stack.
    virtual glm::vec3 FuturePosition() const = 0;
    virtual void SetFuturePosition(const glm::vec3& position) = 0;
    // Its height in a stack.
    virtual float YScale() const = 0;
    virtual Engine::Transform* GetTransform() const = 0;
    // Called when a storage takes it.
    virtual void OnPickUp() = 0;
    // Returns it to the pool.
    virtual void Destroy() = 0;
};

}  // namespace Game::Scripts
