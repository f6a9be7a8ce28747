#pragma once

#include <glm/vec3.hpp>
#include <list>
#include <vector>

#include "game/core/enums/CollectableItemType.h"
#include "game/core/enums/StorageType.h"
#include "game/core/interfaces/ICollectableItem.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts {

// A stack of carried or stored items: the character storage and the station components that hold items.
class IStorage {
public:
    using ItemList = std::list<ICollectableItem*>;

    virtual ~IStorage() = default;
    virtual StorageType Type() const = 0;
    // The item kinds it accepts.
    virtual const std::vector<CollectableItemType>& RequireItemTypes() const = 0;
    // While true, nothing is exchanged with it.
    virtual bool BlockStorage() const = 0;
    virtual void SetBlockStorage(bool blocked) = 0;
    // The number of items it holds at most.
    virtual int Capacity() const = 0;
    // The items in stacking order.
    virtual ItemList& Items() = 0;
    virtual void SetItems(ItemList items) = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsFull() const = 0;
    // The transform the items are parented to.
    virtual Engine::Transform* ParentTransform() const = 0;
    // Where the given item goes next: a local position in a character's stack, a world one at a station.
    // Not const: a station may advance its grid or hand the item a spot.
    virtual glm::vec3 NextItemPosition(const ICollectableItem& item) = 0;
    virtual void AddItem(ICollectableItem* item) = 0;
    virtual void RemoveItem(ICollectableItem* item) = 0;
};

// A station view with a storage.
class IStorageView {
public:
    virtual ~IStorageView() = default;
    virtual IStorage* Storage() const = 0;
    virtual void SetStorage(IStorage* storage) = 0;
};

}  // namespace Game::Scripts
