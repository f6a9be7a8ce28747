#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"

namespace Game::Scripts {

// The waiter's spot on the waiter post, a child of the post's view.
class WorkerPointView : public RestaurantPointView {
public:
    void SpawnBodyEffect() override {}

    static constexpr auto Fields() { return std::tuple_cat(BasePointView::Fields(), std::tuple{}); }

private:
};

}  // namespace Game::Scripts
