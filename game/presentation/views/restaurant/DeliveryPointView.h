#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"

namespace Game::Scripts {

// A delivery van: it brings items of its kind in runs.
class DeliveryPointView : public RestaurantPointView {
public:
    Engine::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    Engine::Transform* OutPoint() const { return _outPoint.Get(); }
    CollectableItemType ResourceType() const { return _resourceType; }
    BasePointView* AssignCook() const { return _assignCook.Get(); }
    // The build completes at once, with the horn.
    void SpawnBodyEffect() override;
    // "DeliveryIn" and "DeliveryOut".
    void PlayAnimation(UnitAnimationType type) override;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_spawnPoint", &DeliveryPointView::_spawnPoint),
                       Engine::Field("_outPoint", &DeliveryPointView::_outPoint),
                       Engine::Field("_animationController", &DeliveryPointView::_animationController),
                       Engine::Field("_resourceType", &DeliveryPointView::_resourceType),
                       Engine::Field("_assignCook", &DeliveryPointView::_assignCook)});
    }

private:
    Engine::Ref<Engine::Transform> _spawnPoint;
    Engine::Ref<Engine::Transform> _outPoint;
    Engine::Ref<Engine::Animator> _animationController;
    CollectableItemType _resourceType = CollectableItemType::Fish;
    Engine::Ref<BasePointView> _assignCook;
};

}  // namespace Game::Scripts
