/*
 * Keeps an entry's idle list and the pool-wide set of parked ids in step. An object taken out
 * loses its mark along with its place in the list, or its next push would be refused as a
 * duplicate.
 */
#include "framework/pooling/PoolEntry.h"

#include "engine/core/Scene.h"
#include "framework/pooling/Pool.h"

namespace GeneralTools::Pooling {

PoolEntry::PoolEntry(Engine::Transform* poolHolder, const std::type_info& type, const std::string& shortName)
    : Type(type), _parent(Engine::SceneObject::Create(shortName, poolHolder)) {}

Engine::Transform* PoolEntry::Holder() const {
    Engine::SceneObject* holder = _parent.Get();
    return holder ? holder->GetTransform() : nullptr;
}

Engine::Component* PoolEntry::TakeLast() {
    while (!_items.empty()) {
        Engine::Component* item = _items.back().Get();
        // Removed before the null check, so dead handles leave the list too and the loop ends.
        Take(_items.size() - 1);
        // An object destroyed while parked cannot be handed out; it is simply dropped.
        if (item != nullptr) {
            return item;
        }
    }
    return nullptr;
}

void PoolEntry::Take(size_t index) {
    if (Engine::Component* item = _items[index].Get()) {
        Pool::Parked().erase(item->Owner()->InstanceId());
    }
    // Erasing keeps the order of the rest, so the list stays a stack even after a filtered pop
    // from the middle.
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
}

bool PoolEntry::MarkParked(const Engine::SceneObject& object) {
    return Pool::Parked().insert(object.InstanceId()).second;
}

void PoolEntry::DestroyHolder() {
    // The ids are read through live objects, so the marks must go before the holder is destroyed.
    for (const auto& item : _items) {
        if (Engine::Component* live = item.Get()) {
            Pool::Parked().erase(live->Owner()->InstanceId());
        }
    }
    _items.clear();
    Engine::Scene::DestroyImmediate(_parent.Get());
}

}  // namespace GeneralTools::Pooling
