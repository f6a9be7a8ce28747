/*
 * Maps an item kind to its pooled view class, both for taking items and for preparing them. The
 * two switches must agree: items prepared under another class or filter would not be the ones Pop
 * asks for.
 */
#include "game/presentation/views/restaurant/StackItems.h"

#include "framework/pooling/Pool.h"
#include "game/presentation/views/FishView.h"
#include "game/presentation/views/ResourceView.h"
#include "game/presentation/views/SushiView.h"

namespace Game::Scripts {

namespace {

using GeneralTools::Pooling::Pool;

// One view class serves many kinds, so the pool must be told which one is wanted. The kind is
// captured by value, so the predicate may outlive this call.
GeneralTools::Pooling::TemplatePredicate<ResourceView> OfType(CollectableItemType type) {
    return [type](ResourceView& view) { return view.Type() == type; };
}

}  // namespace

ICollectableItem* StackItems::Pop(CollectableItemType type, Engine::Transform* parent) {
    switch (type) {
        case CollectableItemType::Fish:
            return Pool::Pop<FishView>(parent);
        case CollectableItemType::None:
            return Pool::Pop<SushiView>(parent);
        default:
            return Pool::Pop<ResourceView>(parent, true, true, OfType(type));
    }
}

void StackItems::Spawn(CollectableItemType type, int count) {
    switch (type) {
        case CollectableItemType::Fish:
            Pool::Spawn<FishView>(count);
            break;
        case CollectableItemType::None:
            Pool::Spawn<SushiView>(count);
            break;
        default:
            Pool::Spawn<ResourceView>(count, OfType(type));
            break;
    }
}

}  // namespace Game::Scripts
