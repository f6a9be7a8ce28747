#pragma once

#include <memory>
#include <vector>

#include "framework/model/BaseComponentOf.h"
#include "game/core/interfaces/IStorage.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

class UnitModel;
class UnitStorageComponentView;

// The stack of items a character carries on its back, bottom first. Positions are local to the stack
// part's parent.
class StorageComponent : public GeneralTools::Model::BaseComponentOf<UnitModel>, public IStorage {
public:
    StorageComponent(UnitModel* model, UnitStorageComponentView* storageComponentView);

    StorageType Type() const override { return StorageType::None; }
    const std::vector<CollectableItemType>& RequireItemTypes() const override { return _requireItemTypes; }
    void SetRequireItemTypes(std::vector<CollectableItemType> types) { _requireItemTypes = std::move(types); }
    bool BlockStorage() const override { return _blockStorage; }
    void SetBlockStorage(bool blocked) override { _blockStorage = blocked; }
    // The integer value of the unit's Capacity.
    int Capacity() const override;
    ItemList& Items() override { return _items; }
    void SetItems(ItemList items) override { _items = std::move(items); }
    bool IsEmpty() const override { return _items.empty(); }
    bool IsFull() const override;
    Engine::Transform* ParentTransform() const override;
    // On top of the last item, or at zero on an empty stack.
    glm::vec3 NextItemPosition(const ICollectableItem& item) override;
    void AddItem(ICollectableItem* item) override;
    // The items above the removed one move down by its height.
    void RemoveItem(ICollectableItem* item) override;
    // Whether at least amount items of the kind are on the stack.
    bool HasItems(CollectableItemType type, int amount) const;

private:
    void SetHasStuff(float value);

    std::shared_ptr<GameParam> _capacityParam;
    std::vector<CollectableItemType> _requireItemTypes;
    bool _blockStorage = false;
    ItemList _items;
    UnitStorageComponentView* _storageView;
};

}  // namespace Game::Scripts
