#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/events/Event.h"
#include "game/core/enums/NPCType.h"
#include "game/world/TileModel.h"

namespace Game::Scripts {

class MapView;

// The ground tiles of the current map, built from the map's active tile views in hierarchy order: a tile's
// id is its place in that order, which is how saved records find their tiles. A new tile map is made for
// every level and cleared at the level change.
class TileMap {
public:
    // Builds and starts a tile model for every active tile view under the map.
    explicit TileMap(MapView* map);
    ~TileMap();
    TileMap(const TileMap&) = delete;
    TileMap& operator=(const TileMap&) = delete;

    // Updates every tile (its paying-in zone and its timed invocations). deltaTime: seconds, scaled.
    void Update(float deltaTime);
    // Leaves the event bus and disposes every tile: pads unhooked, paying-in loops stopped. The station
    // characters it placed leave with the region.
    void Clear();
    void SaveData() {}

    const std::vector<std::shared_ptr<TileModel>>& Tiles() const { return _tiles; }

    // Raised for every tile that opens (tiles open from the start during construction).
    GeneralTools::Event<ITile*> OnTileOpen;

private:
    void InitTiles(MapView* map);
    // Places a copy of each station character met in an earlier level at its station.
    void SpawnNPC();
    void SpawnNPC(NPCType type);
    std::shared_ptr<TileModel> GetTile(bool create);
    void TileOpened(ITile* tile);
    void OnAction(const GeneralTools::AppEvent& type, const GeneralTools::AppEventParameters& parameters);
    static void TintTile(TileModel& tile, const Engine::Color& color);

    Engine::Ref<MapView> _map;
    std::vector<std::shared_ptr<TileModel>> _tiles;
    std::vector<GeneralTools::Event<ITile*>::Id> _openHandlers;
    GeneralTools::AppEventsProvider::ActionEvent::Id _actionHandler = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> _npcCopies;
};

}  // namespace Game::Scripts
