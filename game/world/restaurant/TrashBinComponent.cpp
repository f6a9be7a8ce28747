/*
 * A storage that reports itself empty and never full, and destroys what it is given after a delay.
 * Each drop starts its own routine, so several items can wait side by side. End cancels the waits
 * before the base class withdraws the bin from its view.
 */
#include "game/world/restaurant/TrashBinComponent.h"

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/presentation/views/restaurant/TrashBinPointView.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

std::shared_ptr<TrashBinComponent> TrashBinComponent::Create(BasePointModel& point) {
    auto* view = dynamic_cast<TrashBinPointView*>(point.View());
    if (view == nullptr) {
        Engine::Log::Error("Can`t find TrashBinPointView of the trash bin {0}", point.ID());
        return nullptr;
    }
    return std::make_shared<TrashBinComponent>(&point, view);
}

TrashBinComponent::TrashBinComponent(BasePointModel* model, TrashBinPointView* view)
    : StationStorage(model), _pointView(view) {
    RegisterOn(view);
}

Engine::Transform* TrashBinComponent::ParentTransform() const {
    TrashBinPointView* view = _pointView.Get();
    return view != nullptr ? view->Parent() : nullptr;
}

// Items share one target point, since none stays in the bin; it is the origin when the view or its
// parent is missing.
glm::vec3 TrashBinComponent::NextItemPosition(const ICollectableItem& /*item*/) {
    const Engine::Transform* parent = ParentTransform();
    return parent != nullptr ? parent->Position() : glm::vec3(0.0f);
}

// The item does not enter _items: only the routine keeps track of it, by handle.
void TrashBinComponent::AddItem(ICollectableItem* item) {
    Engine::Routines::Start(
        DestroyLater(Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(item))),
        _destroys.Token());
}

Engine::Task TrashBinComponent::DestroyLater(Engine::Ref<Engine::Component> item) {
    co_await Engine::WaitRealMilliseconds(DESTROY_DELAY_MILLISECONDS);
    // The handle is read only after the wait. An empty one gives null here, and an inactive item
    // counts as parked, so Destroy is not called on it again.
    auto* collectable = dynamic_cast<ICollectableItem*>(item.Get());
    // Parked by a level change already (its parent is the pool's holder then): nothing to do.
    if (collectable != nullptr && item->Owner()->ActiveSelf()) {
        collectable->Destroy();
    }
}

void TrashBinComponent::End() {
    _destroys.Cancel();
    StationStorage::End();
}

}  // namespace Game::Scripts
