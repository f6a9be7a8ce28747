#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/interfaces/IStorage.h"
#include "game/core/numbers/GameParam.h"

namespace Engine {
class Component;
}

namespace Game::Scripts {

class BasePointModel;
class RestaurantPointView;

// What the restaurant's station storages share: the items, the block flag, the kinds they take and the
// station's Capacity. A storage that registers itself as its view's storage withdraws at End, so that a
// carrier's exchange with it ends with the component.
class StationStorage : public GeneralTools::Model::BaseComponentOf<BasePointModel>, public IStorage {
public:
    explicit StationStorage(BasePointModel* model);

    const std::vector<CollectableItemType>& RequireItemTypes() const override { return _requireItemTypes; }
    bool BlockStorage() const override { return _blockStorage; }
    void SetBlockStorage(bool blocked) override { _blockStorage = blocked; }
    int Capacity() const override;
    ItemList& Items() override { return _items; }
    void SetItems(ItemList items) override { _items = std::move(items); }
    bool IsEmpty() const override { return _items.empty(); }
    bool IsFull() const override { return static_cast<int>(_items.size()) >= Capacity(); }
    Engine::Transform* ParentTransform() const override { return nullptr; }
    glm::vec3 NextItemPosition(const ICollectableItem& item) override;
    void AddItem(ICollectableItem* item) override { _items.push_back(item); }
    void RemoveItem(ICollectableItem* item) override { _items.remove(item); }
    void End() override;

protected:
    // Becomes the storage that carriers find on the view.
    void RegisterOn(RestaurantPointView* view);
    // A handle that the station's delayed work checks: it is gone once the component ended.
    std::weak_ptr<bool> AliveToken() const { return _alive; }
    bool Ended() const { return !_alive; }
    // Remembers an item the station made, by handle, so that End can park what is still the station's.
    void TrackSpawned(ICollectableItem* item);
    // Parks the live items the station made that are still on it (or still in flight to it): a level
    // change may already have destroyed some, which the handles tell.
    void ParkOwnItems(const std::vector<ICollectableItem*>& flying = {});

    std::shared_ptr<GameParam> _capacityParam;
    std::vector<CollectableItemType> _requireItemTypes;
    bool _blockStorage = false;
    ItemList _items;

private:
    Engine::Ref<RestaurantPointView> _registeredView;
    std::vector<Engine::Ref<Engine::Component>> _spawned;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Scripts
