#pragma once

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "framework/model/ModelWithView.h"
#include "game/presentation/views/MapView.h"
#include "game/session/CustomerBehavior.h"

namespace Game::Scripts {

class EnemyBase;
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
    // The level's behaviours on the placed map: the enemy camp brings out its guards, then the tile map is
    // built. (Restaurant customers come with their tables, which no map of this game carries.)
    void InitBehaviors();
    void OnLoad() {}
    // Without a map nothing runs, the effect returns included; else the tile map, the map view, then the
    // model's components and timed invocations.
    void Update(float deltaTime) override;
    // The level is cleared: the tile map is cleared and dropped, the camp stops listening to its guards,
    // and the map view is cleared and parked.
    void Destroy();
    // The tile map asks for the enemy gates to open.
    void OpenEnemiesGates();

    // The placed map's transform, under which effects are shown; null while no map is placed.
    using ModelWithView::ViewTransform;
    TileMap* Tiles() const { return _tileMap.get(); }
    // The placed map's enemy camp; null while no map is placed or when the map has none.
    EnemyBase* Camp() const;

    CustomerBehavior& Customers() { return _customerBehavior; }
    // The map template to place instead of the region's (the restaurant test map); empty for the region's.
    static void SetMapOverride(std::string name);
    // The name of the map template that InitView places for the region.
    static std::string MapAssetName(int region);
    // Builds the navigation mesh from the map template's asset, before the map is placed; placing a map
    // on the same ground then keeps it.
    static void PrepareNavigation(const std::string& mapAsset);

private:
    // The navigation mesh of the placed map, which enemies walk.
    static void BuildNavigationMesh(const MapView& view);

    std::unique_ptr<TileMap> _tileMap;
    CustomerBehavior _customerBehavior;
};

}  // namespace Game::Scripts
