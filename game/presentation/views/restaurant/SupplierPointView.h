#pragma once

#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"

namespace Game::Scripts {

// What the restaurant's suppliers (the fisherman's hut, the delivery van) share: where their items appear
// and where they are laid out, their animator, the item kind they bring and the cook station they feed.
class SupplierPointView : public RestaurantPointView {
public:
    Engine::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    Engine::Transform* OutPoint() const { return _outPoint.Get(); }
    CollectableItemType ResourceType() const { return _resourceType; }
    // The cook station this supplier feeds: shown once the supplier is built.
    BasePointView* AssignCook() const { return _assignCook.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_spawnPoint", &SupplierPointView::_spawnPoint),
                       Engine::Field("_outPoint", &SupplierPointView::_outPoint),
                       Engine::Field("_animationController", &SupplierPointView::_animationController),
                       Engine::Field("_resourceType", &SupplierPointView::_resourceType),
                       Engine::Field("_assignCook", &SupplierPointView::_assignCook)});
    }

protected:
    Engine::Ref<Engine::Animator> _animationController;

private:
    Engine::Ref<Engine::Transform> _spawnPoint;
    Engine::Ref<Engine::Transform> _outPoint;
    CollectableItemType _resourceType = CollectableItemType::Fish;
    Engine::Ref<BasePointView> _assignCook;
};

}  // namespace Game::Scripts
