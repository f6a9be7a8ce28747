/*
 * Station view that adds one transform, set through its fields, to the shared station behaviour
 * and hands it out.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"

namespace Game::Scripts {

// The bin that swallows what no order wants.
class TrashBinPointView : public RestaurantPointView {
public:
    Engine::Transform* Parent() const { return _parent.Get(); }

    // Starts from the base view's fields, which would otherwise be missing from this list.
    static constexpr auto Fields() {
        return std::tuple_cat(BasePointView::Fields(),
                              std::tuple{Engine::Field("_parent", &TrashBinPointView::_parent)});
    }

private:
    Engine::Ref<Engine::Transform> _parent;
};

}  // namespace Game::Scripts
