#pragma once

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "framework/model/ModelWithView.h"
#include "game/presentation/views/MapView.h"
#include "game/session/CustomerBehavior.h"

namespace Game::Scripts {

class TileMap;

// Places the current region's map under the scene root, owns the level's tile map and hosts the delayed
// return of visual effects (timed invocations on this model, which wait while no map is placed).
class MapModel : public GeneralTools::Model::ModelWithView<MapView> {
public:
    MapModel();
    ~MapModel() override;

    BaseModel* Init() override;
    // Places a fresh copy of the map template "Maps/loc-{region}" under the scene root. Every call copies
    // the template again; a region without a template places nothing (logged).
    void InitView(int region);
    // Builds the level's tile map from the placed map.
    void InitBehaviors();
    void OnLoad() {}
    // Without a map nothing runs, the effect returns included; else the tile map, the map view, then the
    // model's components and timed invocations.
    void Update(float deltaTime) override;
    // The level is cleared: the tile map is cleared and dropped, and the map view cleared and parked.
    void Destroy();
    // The tile map asks for the enemy gates to open.
    void OpenEnemiesGates();

    // The placed map's transform, under which effects are shown; null while no map is placed.
    using ModelWithView::ViewTransform;
    TileMap* Tiles() const { return _tileMap.get(); }

    CustomerBehavior& Customers() { return _customerBehavior; }
    // The map template to place instead of the region's (the restaurant test map); empty for the region's.
    static void SetMapOverride(std::string name);

private:
    void BuildRestaurantNavigation();

    std::unique_ptr<TileMap> _tileMap;
    CustomerBehavior _customerBehavior;
    bool _restaurantNavigation = false;
};

}  // namespace Game::Scripts
