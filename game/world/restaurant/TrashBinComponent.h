#pragma once

#include <memory>
#include <vector>

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/world/restaurant/StationStorage.h"

namespace Engine {
class Component;
}

namespace Game::Scripts {

class TrashBinPointView;

// Swallows whatever is dropped into it: each item goes back to the pool a second later.
class TrashBinComponent : public StationStorage {
public:
    static constexpr int DESTROY_DELAY_MILLISECONDS = 1000;

    static std::shared_ptr<TrashBinComponent> Create(BasePointModel& point);
    TrashBinComponent(BasePointModel* model, TrashBinPointView* view);

    StorageType Type() const override { return StorageType::In; }
    int Capacity() const override { return 0; }
    bool IsEmpty() const override { return true; }
    bool IsFull() const override { return false; }
    Engine::Transform* ParentTransform() const override;
    glm::vec3 NextItemPosition(const ICollectableItem& item) override;
    void AddItem(ICollectableItem* item) override;
    void End() override;

private:
    // Holds the item by handle: a level change may park or destroy it before the second is over.
    Engine::Task DestroyLater(Engine::Ref<Engine::Component> item);

    Engine::Ref<TrashBinPointView> _pointView;
    Engine::CancelSource _destroys;
};

}  // namespace Game::Scripts
