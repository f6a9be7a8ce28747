#pragma once

#include <memory>
#include <vector>

#include "game/core/ModelsContainer.h"
#include "game/core/enums/PointType.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

// The registry of the map's stations, saved with the game and kept across level changes. At every level
// start it binds each station view of the map to the station of the same type and id, made when missing.
class BasePointContainer : public ModelsContainer<BasePointModel> {
public:
    using PointList = std::vector<std::shared_ptr<BasePointModel>>;

    // Binds, initialises and starts a station for every view, in list order, priced for the region.
    void InitViews(const std::vector<BasePointView*>& views, int region);
    const PointList& GetAll() const { return All; }
    // The stations of a type in list order, those kept from an earlier region without a view included.
    PointList GetPoints(PointType type) const;
    // The first station of the type that has a view (and so its components), or null (logged).
    std::shared_ptr<BasePointModel> GetBoundPoint(PointType type) const;
    // The first station of the type whose view is a tutorial's with that id, or null.
    std::shared_ptr<BasePointModel> GetTutorialModelTypeOf(PointType type, int tutorialId) const;
    // Takes over the loaded station list as it is.
    void CopyFrom(const BasePointContainer& source) { All = source.All; }
    // Level change: every station loses its components, subscriptions and view and keeps its record.
    void UnbuildingAll();
    void DestroyAll();
    // Every other station's pad goes and its graphic is restored.
    void TurnOffInteractiveAllExcept(const BasePointModel* model);
    void TurnOnInteractiveAll();

private:
    std::shared_ptr<BasePointModel> GetOrCreate(PointType type, int id);
};

}  // namespace Game::Scripts
