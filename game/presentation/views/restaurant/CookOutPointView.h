/*
 * Gives the tray a station view of its own with a spawn transform and no appearance effect.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"

namespace Game::Scripts {

// The kitchen's out tray, a child of the kitchen's view.
class CookOutPointView : public RestaurantPointView {
public:
    Engine::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    // Deliberately empty: a call through the base pointer plays nothing for the tray.
    void SpawnBodyEffect() override {}

    static constexpr auto Fields() {
        return std::tuple_cat(BasePointView::Fields(),
                              std::tuple{Engine::Field("_spawnPoint", &CookOutPointView::_spawnPoint)});
    }

private:
    Engine::Ref<Engine::Transform> _spawnPoint;
};

}  // namespace Game::Scripts
