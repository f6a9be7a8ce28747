#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/presentation/views/ResourceLayoutGrid.h"
#include "game/world/restaurant/StationStorage.h"

namespace Game::Scripts {

class CookComponent;
class CookOutPointView;
class CookPointView;

// The kitchen's out tray: carriers take the dishes from it; each dish taken lets the kitchen cook on.
class CookOutComponent : public StationStorage {
public:
    // Null (logged) when the station's view is no kitchen view with a tray view among its children.
    static std::shared_ptr<CookOutComponent> Create(BasePointModel& point);
    CookOutComponent(BasePointModel* model, CookPointView* cookView, CookOutPointView* trayView);

    StorageType Type() const override { return StorageType::Out; }
    Engine::Transform* ParentTransform() const override;
    void AddItem(ICollectableItem* item) override;
    void RemoveItem(ICollectableItem* item) override;
    void End() override;

    CollectableItemType OutResourceType() const { return _outResourceType; }
    // The kitchen's station (waiters receive there).
    BasePointModel* GetModel() const { return Model(); }
    void SetCook(CookComponent* cook) { _cook = cook; }

private:
    Engine::Ref<CookOutPointView> _pointView;
    CollectableItemType _outResourceType;
    ResourceLayoutGrid _resourceLayout;
    CookComponent* _cook = nullptr;
};

}  // namespace Game::Scripts
