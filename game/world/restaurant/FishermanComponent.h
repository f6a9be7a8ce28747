#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/numbers/GameProgress.h"
#include "game/presentation/views/ResourceLayoutGrid.h"
#include "game/world/restaurant/PriceStep.h"
#include "game/world/restaurant/StationStorage.h"

namespace Game::Scripts {

class FishermanPointView;

// A supplier that catches one item of its kind every SpawnDelay seconds and lays it out for carriers,
// up to its Capacity (items still in the air count).
class FishermanComponent : public StationStorage {
public:
    // The catch flies this long after the fishing clip starts.
    static constexpr float SPAWN_DELAY = 0.3f;

    static std::shared_ptr<FishermanComponent> Create(BasePointModel& point);
    FishermanComponent(BasePointModel* model, FishermanPointView* view);

    StorageType Type() const override { return StorageType::Out; }
    // Caught items and those still on their way count.
    bool IsFull() const override;
    void RemoveItem(ICollectableItem* item) override;
    void Update(float deltaTime) override;
    void End() override;

    CollectableItemType OutResourceType() const { return _outResourceType; }
    int InFlight() const { return _inFlight; }

private:
    struct Tag {};

    void OnBuilded();
    void TrySpawnCollectableObject();
    void SpawnObject();

    Engine::Ref<FishermanPointView> _pointView;
    std::shared_ptr<GameParam> _spawnDelayParam;
    std::shared_ptr<GameProgress> _spawnDelay;
    CollectableItemType _outResourceType;
    ResourceLayoutGrid _resourceLayout;
    PriceStep<Tag>::Hook _priceStep;
    GeneralTools::Event<BasePointModel*>::Id _builtHook = 0;
    GeneralTools::Event<>::Id _levelUpHook = 0;
    bool _builtHooked = false;
    // The catches on their way to the out point.
    std::vector<ICollectableItem*> _flying;
    int _inFlight = 0;
    int _pendingSpawns = 0;
};

}  // namespace Game::Scripts
