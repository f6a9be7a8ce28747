/*
 * Keeps the list of stations and ties it to the views of the current map. InitViews looks up or
 * makes a station per view and takes it through region, view, Init and Start; the other methods
 * search the list or act on it as a whole. UnbuildingAll leaves the stations in the list for the
 * next InitViews, while DestroyAll empties it.
 */
#include "game/world/BasePointContainer.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/presentation/views/InteractiveView.h"

namespace Game::Scripts {

void BasePointContainer::InitViews(const std::vector<BasePointView*>& views, int region) {
    for (BasePointView* view : views) {
        if (view == nullptr) {
            continue;
        }
        const auto point = GetOrCreate(view->Type(), view->ID());
        // Region and view come before Init, which prices the station by the region and reads the
        // type and the built flag from the view.
        point->SetRegion(region);
        point->SetView(view);
        point->Init();
        point->Start();
        point->SetId(view->ID());
    }
}

BasePointContainer::PointList BasePointContainer::GetPoints(PointType type) const {
    return Where([type](const BasePointModel& point) { return point.Type() == type; });
}

std::shared_ptr<BasePointModel> BasePointContainer::GetBoundPoint(PointType type) const {
    auto point =
        Get([type](const BasePointModel& item) { return item.Type() == type && item.View() != nullptr; });
    if (!point) {
        Engine::Log::Warning("No station of type {0} stands in this map", Engine::EnumName(type));
    }
    return point;
}

std::shared_ptr<BasePointModel> BasePointContainer::GetTutorialModelTypeOf(PointType type,
                                                                           int tutorialId) const {
    return Get([type, tutorialId](const BasePointModel& point) {
        const BasePointView* view = point.View();
        return point.Type() == type && view != nullptr && view->Tutorial() &&
               view->TutorialID() == tutorialId;
    });
}

void BasePointContainer::UnbuildingAll() {
    for (const auto& point : All) {
        point->Unbuild();
    }
}

void BasePointContainer::DestroyAll() {
    for (const auto& point : All) {
        point->Destroy();
    }
    // Cleared only after the loop, which walks this same list.
    All.clear();
}

void BasePointContainer::TurnOffInteractiveAllExcept(const BasePointModel* model) {
    for (const auto& point : All) {
        BasePointView* view = point->View();
        // With a null model no station is spared.
        if (point.get() == model || view == nullptr) {
            continue;
        }
        if (InteractiveView* pad = view->Interactive()) {
            pad->Deactivate();
            pad->RestoreVisual();
        }
    }
}

void BasePointContainer::TurnOnInteractiveAll() {
    for (const auto& point : All) {
        point->TryActivateInteractive();
    }
}

std::shared_ptr<BasePointModel> BasePointContainer::GetOrCreate(PointType type, int id) {
    if (auto point =
            Get([type, id](const BasePointModel& item) { return item.Type() == type && item.ID() == id; })) {
        return point;
    }
    auto point = Create(false);
    // Only the id is set here; the type arrives with the view, so the caller must bind one before
    // a search by type can find the new station.
    point->SetId(id);
    return point;
}

}  // namespace Game::Scripts
