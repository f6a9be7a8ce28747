/*
 * Keeps a map from item kind to a pooled element under the container. Updates find or add the
 * element, write its count and return it to the pool at 0, so the map lists the kinds still owed.
 */
#include "game/presentation/markers/HungerBubble.h"

#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"
#include "game/presentation/markers/BubbleElement.h"

namespace Game::Scripts {

BubbleElement* HungerBubble::AddResource(CollectableItemType type, int amount) {
    // A live element is returned as it is and amount is ignored; an entry whose reference is dead
    // falls through and is replaced.
    if (const auto found = _resources.find(type); found != _resources.end() && found->second) {
        return found->second.Get();
    }
    BubbleElement* element = GeneralTools::Pooling::Pool::Pop<BubbleElement>(_container.Get());
    if (element == nullptr) {
        return nullptr;
    }
    element->SetResourceType(type);
    element->SetCount(amount);
    _resources[type] = Engine::Ref<BubbleElement>(element);
    return element;
}

void HungerBubble::UpdateResourceAmount(CollectableItemType type, int amount, bool autoAdd) {
    BubbleElement* element = nullptr;
    if (const auto found = _resources.find(type); found != _resources.end()) {
        element = found->second.Get();
    }
    if (element == nullptr) {
        if (!autoAdd) {
            return;
        }
        element = AddResource(type, amount);
        if (element == nullptr) {
            return;
        }
    }
    element->SetCount(amount);
    // Only exactly 0 removes the kind. With autoAdd, a missing kind given 0 is popped and parked
    // again in this same call.
    if (amount == 0) {
        Park(element);
        _resources.erase(type);
    }
}

void HungerBubble::Clear() {
    for (auto& [type, element] : _resources) {
        if (BubbleElement* shown = element.Get()) {
            shown->SetCount(0);
            Park(shown);
        }
    }
    _resources.clear();
}

void HungerBubble::Park(BubbleElement* element) {
    GeneralTools::Pooling::Pool::PushToPool(element);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::HungerBubble)
