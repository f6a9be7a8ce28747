#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/balance/BasePointConfig.h"
#include "game/core/enums/UnitAnimationType.h"
#include "game/core/numbers/GameProgress.h"
#include "game/presentation/views/ResourceLayoutGrid.h"
#include "game/world/restaurant/PriceStep.h"
#include "game/world/restaurant/StationStorage.h"

namespace Game::Scripts {

class CookOutComponent;
class CookPointView;
class ResourceBubble;

// The kitchen: carriers put raw items in; it cooks them one by one, every SpawnDelay seconds, into dishes
// of its output kind on its out tray, and waits while the tray is full.
class CookComponent : public StationStorage {
public:
    // Null (logged) without a kitchen configuration, a kitchen view or its out tray on the station.
    static std::shared_ptr<CookComponent> Create(BasePointModel& point);
    CookComponent(BasePointModel* model, CookPointView* view, const BasePointConfig& config,
                  CookOutComponent* outComponent);

    StorageType Type() const override { return StorageType::In; }
    bool IsFull() const override { return false; }
    Engine::Transform* ParentTransform() const override;
    // The storage point plus the next place of the grid (the grid moves on).
    glm::vec3 NextItemPosition(const ICollectableItem& item) override;
    void AddItem(ICollectableItem* item) override;
    void RemoveItem(ICollectableItem* item) override;
    void Update(float deltaTime) override;
    void End() override;

    // A dish was taken from the tray: cooking goes on while raw items are left.
    void StartCooking();
    CollectableItemType InResourceType() const { return _inResourceType; }
    CollectableItemType OutResourceType() const { return _outResourceType; }
    bool IsCooking() const { return !_spawnDelay->IsPaused(); }

private:
    struct Tag {};

    void OnBuilded();
    void OnLevelUp();
    void CreateResource();
    void StopCooking();
    void UpdateBubble();
    void PlayAnimation(UnitAnimationType type);
    bool TrayFull() const;

    Engine::Ref<CookPointView> _pointView;
    BasePointConfig _config;
    std::shared_ptr<GameParam> _spawnDelayParam;
    std::shared_ptr<GameProgress> _spawnDelay;
    Engine::Ref<ResourceBubble> _bubble;
    CookOutComponent* _outComponent;
    CollectableItemType _inResourceType;
    CollectableItemType _outResourceType;
    ResourceLayoutGrid _resourceLayout;
    PriceStep<Tag>::Hook _priceStep;
    GeneralTools::Event<BasePointModel*>::Id _builtHook = 0;
    GeneralTools::Event<>::Id _levelUpHook = 0;
    bool _builtHooked = false;
    // Dishes on their way to the tray.
    std::vector<ICollectableItem*> _flying;
};

}  // namespace Game::Scripts
