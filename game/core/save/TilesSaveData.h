#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/save/TileData.h"

namespace Game::Scripts {

// The saved records of one region's tiles. The list holds the tiles' live records, so whatever a tile
// changes in its record is saved without copying.
class TilesSaveData {
public:
    std::vector<std::shared_ptr<TileData>> Datas;

    // Appends the record unless one with the same id is stored already (the first one stays).
    void Add(const std::shared_ptr<TileData>& data);
    // The first record with that id, or nothing.
    std::shared_ptr<TileData> Get(int tileId) const;
    void Clear() { Datas.clear(); }

    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(TilesSaveData, Datas)}; }
};

}  // namespace Game::Scripts
