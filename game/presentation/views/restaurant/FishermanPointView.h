#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"

namespace Game::Scripts {

// A fisherman's hut: it catches items of its kind and lays them out for carriers.
class FishermanPointView : public RestaurantPointView {
public:
    Engine::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    Engine::Transform* OutPoint() const { return _outPoint.Get(); }
    CollectableItemType ResourceType() const { return _resourceType; }
    // The cook station this supplier feeds: shown once the supplier is built.
    BasePointView* AssignCook() const { return _assignCook.Get(); }
    void SpawnBodyEffect() override { GrowAndTurn(); }
    // "fishing" for FishAction.
    void PlayAnimation(UnitAnimationType type) override;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_spawnPoint", &FishermanPointView::_spawnPoint),
                       Engine::Field("_outPoint", &FishermanPointView::_outPoint),
                       Engine::Field("_animationController", &FishermanPointView::_animationController),
                       Engine::Field("_resourceType", &FishermanPointView::_resourceType),
                       Engine::Field("_assignCook", &FishermanPointView::_assignCook)});
    }

private:
    Engine::Ref<Engine::Transform> _spawnPoint;
    Engine::Ref<Engine::Transform> _outPoint;
    Engine::Ref<Engine::Animator> _animationController;
    CollectableItemType _resourceType = CollectableItemType::Fish;
    Engine::Ref<BasePointView> _assignCook;
};

}  // namespace Game::Scripts
