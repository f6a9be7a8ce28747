/*
 * Keeps a carried pile of items as a vector of raw pointers, bottom first, and keeps their local
 * heights in step when one is taken out. A caller asks NextItemPosition before AddItem, because
 * afterwards the last item is the new one itself. AddItem neither places the item nor checks the
 * capacity, so IsFull has to be asked first. The animator is told only when the stack turns from
 * empty to filled or back.
 */
#include "game/units/restaurant/StorageComponent.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Transform.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/UnitStorageComponentView.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

StorageComponent::StorageComponent(UnitModel* model, UnitStorageComponentView* storageComponentView)
    : BaseComponentOf(model),
      _capacityParam(model->GetParam(GameParamType::Capacity, 0.0f, true)),
      _storageView(storageComponentView) {}

int StorageComponent::Capacity() const {
    return _capacityParam ? _capacityParam->IntValue() : 0;
}

// Without a capacity parameter Capacity gives 0, so even an empty stack counts as full.
bool StorageComponent::IsFull() const {
    return static_cast<int>(_items.size()) >= Capacity();
}

Engine::Transform* StorageComponent::ParentTransform() const {
    return _storageView != nullptr ? _storageView->Parent() : nullptr;
}

// A last item at height 0.6 with a YScale of 0.3 gives 0.9; its x and z carry over as well.
glm::vec3 StorageComponent::NextItemPosition(const ICollectableItem& /*item*/) {
    if (_items.empty()) {
        return glm::vec3(0.0f);
    }
    const ICollectableItem* last = _items.back();
    const Engine::Transform* transform = last->GetTransform();
    const glm::vec3 position = transform != nullptr ? transform->LocalPosition() : glm::vec3(0.0f);
    return position + glm::vec3(0.0f, last->YScale(), 0.0f);
}

void StorageComponent::AddItem(ICollectableItem* item) {
    if (item == nullptr) {
        return;
    }
    if (_items.empty()) {
        SetHasStuff(1.0f);
    }
    _items.push_back(item);
    GeneralTools::AppEventsProvider::TriggerEvent(GeneralTools::AppEvent(GameEvents::PlayerIsFull), {});
}

// An item that is not found returns before it is dereferenced. Erasing drops only the pointer; the
// item itself is left as it is.
void StorageComponent::RemoveItem(ICollectableItem* item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) {
        return;
    }
    const float height = item->YScale();
    auto above = std::next(found);
    // With heights 0.3, 0.2 and 0.4 the items sit at 0, 0.3 and 0.5. When the bottom one goes, the
    // second is set to 0 and the third drops by 0.3 to 0.2.
    if (found == _items.begin() && above != _items.end()) {
        // The bottom one leaves: the next item takes the ground.
        if (Engine::Transform* transform = (*above)->GetTransform()) {
            transform->SetLocalPosition(glm::vec3(0.0f));
        }
        ++above;
    }
    for (; above != _items.end(); ++above) {
        if (Engine::Transform* transform = (*above)->GetTransform()) {
            transform->SetLocalPosition(transform->LocalPosition() - glm::vec3(0.0f, height, 0.0f));
        }
    }
    _items.erase(found);
    if (_items.empty()) {
        SetHasStuff(0.0f);
    }
}

// An amount of zero or less is met even by an empty stack.
bool StorageComponent::HasItems(CollectableItemType type, int amount) const {
    const auto count = std::count_if(_items.begin(), _items.end(),
                                     [type](const ICollectableItem* entry) { return entry->Type() == type; });
    return count >= amount;
}

void StorageComponent::SetHasStuff(float value) {
    if (UnitView* view = Model()->View()) {
        view->SetAnimatorFloat(AnimationFloat::HasStuff, value);
    }
}

}  // namespace Game::Scripts
