#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/numbers/GameProgress.h"
#include "game/presentation/views/ResourceLayoutGrid.h"
#include "game/world/restaurant/StationStorage.h"

namespace Game::Scripts {

class DeliveryPointView;

enum class DeliveryState { Wait = 0, Start = 1, Progress = 2, Finish = 3 };

// A supplier that brings items in runs: the van comes (3 s), unloads one item every SpawnDelay seconds
// up to its Capacity, leaves (3 s) and waits; a new run starts when carriers leave it below 30 percent.
class DeliveryComponent : public StationStorage {
public:
    static constexpr float ARRIVE_SECONDS = 3.0f;
    static constexpr float LEAVE_SECONDS = 3.0f;
    static constexpr float RESTOCK_SHARE = 0.3f;

    static std::shared_ptr<DeliveryComponent> Create(BasePointModel& point);
    DeliveryComponent(BasePointModel* model, DeliveryPointView* view);

    StorageType Type() const override { return StorageType::Out; }
    bool IsFull() const override;
    void RemoveItem(ICollectableItem* item) override;
    void Update(float deltaTime) override;
    void End() override;

    void SetState(DeliveryState state);
    DeliveryState State() const { return _currentState; }

private:
    void OnBuilded();
    void TrySpawnCollectableObject();
    void ToProgress() { SetState(DeliveryState::Progress); }
    void ToWait() { SetState(DeliveryState::Wait); }

    Engine::Ref<DeliveryPointView> _pointView;
    std::shared_ptr<GameParam> _spawnDelayParam;
    std::shared_ptr<GameProgress> _spawnDelay;
    DeliveryState _currentState = DeliveryState::Wait;
    std::unique_ptr<ResourceLayoutGrid> _resourceLayout;
    GeneralTools::Event<BasePointModel*>::Id _builtHook = 0;
    bool _builtHooked = false;
    std::vector<ICollectableItem*> _flying;
};

}  // namespace Game::Scripts
