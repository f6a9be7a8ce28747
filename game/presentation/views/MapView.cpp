/*
 * Attaches a region's map to its parent and gathers its station views once, in Init.
 * BasePointViews later builds its list from that stored set, so stations added below the map
 * afterwards appear only after another Init.
 */
#include "game/presentation/views/MapView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/views/EnemiesGates.h"
#include "game/presentation/views/restaurant/CookOutPointView.h"
#include "game/presentation/views/restaurant/WorkerPointView.h"

namespace Game::Scripts {

void MapView::Init(Engine::Transform* parent) {
    GetTransform()->SetParent(parent, true);
    // Emptied first so that a repeated Init does not list a station twice.
    _basePointViews.clear();
    for (BasePointView* view : Owner()->GetComponentsInChildren<BasePointView>()) {
        // The kitchen's tray and the waiter post's spot are parts of their station, not stations of the map.
        if (dynamic_cast<CookOutPointView*>(view) == nullptr &&
            dynamic_cast<WorkerPointView*>(view) == nullptr) {
            _basePointViews.emplace_back(view);
        }
    }
    BaseView::Init();
}

std::vector<BasePointView*> MapView::BasePointViews() const {
    std::vector<BasePointView*> views;
    views.reserve(_basePointViews.size());
    // Views that are gone are skipped, so the result can be shorter than the stored list and an
    // index into it is not a stable station number.
    for (const auto& view : _basePointViews) {
        if (BasePointView* live = view.Get()) {
            views.push_back(live);
        }
    }
    return views;
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MapView)
