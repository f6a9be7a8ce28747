/*
 * Stores and finds tile records by a linear search on the id; Add relies on Get to keep ids
 * unique.
 */
#include "game/core/save/TilesSaveData.h"

#include <algorithm>

namespace Game::Scripts {

void TilesSaveData::Add(const std::shared_ptr<TileData>& data) {
    if (!data || Get(data->Id)) {
        return;
    }
    Datas.push_back(data);
}

std::shared_ptr<TileData> TilesSaveData::Get(int tileId) const {
    // Datas is public, so a null entry is possible and is skipped, not read.
    const auto found = std::find_if(Datas.begin(), Datas.end(),
                                    [tileId](const auto& data) { return data && data->Id == tileId; });
    return found == Datas.end() ? nullptr : *found;
}

}  // namespace Game::Scripts
