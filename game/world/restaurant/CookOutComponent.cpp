/*
 * Holds finished dishes laid out on a grid beside the kitchen and signals the kitchen when one is
 * taken. Create finds the tray view under the kitchen's view, and SetCook later links the two
 * components. AddItem takes the next grid place, while RemoveItem gives one back and calls
 * StartCooking.
 */
#include "game/world/restaurant/CookOutComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/presentation/views/restaurant/CookOutPointView.h"
#include "game/presentation/views/restaurant/CookPointView.h"
#include "game/world/BasePointModel.h"
#include "game/world/restaurant/CookComponent.h"

namespace Game::Scripts {

std::shared_ptr<CookOutComponent> CookOutComponent::Create(BasePointModel& point) {
    auto* cookView = dynamic_cast<CookPointView*>(point.View());
    CookOutPointView* trayView = nullptr;
    if (cookView != nullptr) {
        // The first tray view found is used; further ones are ignored.
        for (CookOutPointView* candidate :
             cookView->Owner()->GetComponentsInChildren<CookOutPointView>(true)) {
            trayView = candidate;
            break;
        }
    }
    if (cookView == nullptr || trayView == nullptr) {
        Engine::Log::Error("Can`t find CookOutPointView of the cook {0}", point.ID());
        return nullptr;
    }
    return std::make_shared<CookOutComponent>(&point, cookView, trayView);
}

CookOutComponent::CookOutComponent(BasePointModel* model, CookPointView* cookView, CookOutPointView* trayView)
    : StationStorage(model),
      _pointView(trayView),
      _outResourceType(cookView->OutResourceType()),
      _resourceLayout(trayView->RLCows, trayView->RLRows) {
    _resourceLayout.SetOffset(trayView->RLOffset);
    RegisterOn(trayView);
}

Engine::Transform* CookOutComponent::ParentTransform() const {
    CookOutPointView* view = _pointView.Get();
    return view != nullptr ? view->SpawnPoint() : nullptr;
}

void CookOutComponent::AddItem(ICollectableItem* item) {
    _items.push_back(item);
    if (Engine::Transform* transform = item->GetTransform()) {
        // The grid offset is added to the item's current local position, so the item must already
        // stand at the tray's base point.
        transform->SetLocalPosition(transform->LocalPosition() + _resourceLayout.AddItem());
    }
}

void CookOutComponent::RemoveItem(ICollectableItem* item) {
    // The dish leaves the list and the grid before the kitchen is called, so StartCooking already
    // sees the free place.
    _items.remove(item);
    _resourceLayout.GetItem();
    if (_cook != nullptr) {
        _cook->StartCooking();
    }
}

void CookOutComponent::End() {
    // With the link cleared first, a removal during or after the end no longer restarts the
    // kitchen.
    _cook = nullptr;
    StationStorage::End();
}

}  // namespace Game::Scripts
