/*
 * Shared behaviour of the station storages: their items, their registration on a view and their
 * clean-up. A derived storage can register on its view, record by handle the items it makes, and
 * later park those still its own. End withdraws the registration and expires the alive token that
 * delayed callbacks test.
 */
#include "game/world/restaurant/StationStorage.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

StationStorage::StationStorage(BasePointModel* model)
    : BaseComponentOf(model), _capacityParam(model->GetParam(GameParamType::Capacity, 0.0f, true)) {}

// Without the parameter the capacity is 0, and the base IsFull then reports full even with no
// items (0 >= 0).
int StationStorage::Capacity() const {
    return _capacityParam ? _capacityParam->IntValue() : 0;
}

glm::vec3 StationStorage::NextItemPosition(const ICollectableItem& /*item*/) {
    return glm::vec3(0.0f);
}

void StationStorage::RegisterOn(RestaurantPointView* view) {
    _registeredView = Engine::Ref<RestaurantPointView>(view);
    if (view != nullptr) {
        view->SetStorage(this);
    }
}

void StationStorage::TrackSpawned(ICollectableItem* item) {
    // Dead handles are dropped on each call, so the list does not keep an entry for every item
    // ever made.
    std::erase_if(_spawned, [](const Engine::Ref<Engine::Component>& handle) { return !handle; });
    if (auto* component = dynamic_cast<Engine::Component*>(item)) {
        _spawned.emplace_back(component);
    }
}

void StationStorage::ParkOwnItems(const std::vector<ICollectableItem*>& flying) {
    std::vector<ICollectableItem*> live;
    for (const auto& handle : _spawned) {
        if (auto* item = dynamic_cast<ICollectableItem*>(handle.Get())) {
            live.push_back(item);
        }
    }
    _spawned.clear();
    for (ICollectableItem* item : live) {
        const bool onStation = std::find(_items.begin(), _items.end(), item) != _items.end();
        const bool inFlight = std::find(flying.begin(), flying.end(), item) != flying.end();
        if (onStation || inFlight) {
            // The tween is killed first, or it could go on moving an item already handed back.
            Engine::Tweens::Kill(item->GetTransform());
            item->Destroy();
        }
    }
    // Whatever else the list holds belongs to others (a carrier's dish) or is gone with the scene.
    _items.clear();
}

void StationStorage::End() {
    // Withdraws only if the view still points here: another storage may have registered on it
    // since.
    if (RestaurantPointView* view = _registeredView.Get(); view != nullptr && view->Storage() == this) {
        view->SetStorage(nullptr);
    }
    _registeredView.Reset();
    _alive.reset();
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
