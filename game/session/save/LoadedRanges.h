#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Game::Scripts {

class GameParam;
class TilesSaveData;
struct UnitsSaveData;

// Brings the numbers of a loaded saved game into the range the game can play with. A value that fits its
// field but has no meaning in play is clamped to the nearest one that has, with a warning naming it: an
// amount (money, resources, prices, counts, costs) below 0 becomes 0, a level below 0 becomes 0 (some
// parameters rest at level 0) and one beyond MAX_LEVEL becomes MAX_LEVEL; a region without a map is played as
// the first region.
class LoadedRanges {
public:
    // Far beyond what play reaches; it keeps every level-up and its experience target finite.
    static constexpr int MAX_LEVEL = 1'000'000;
    static constexpr int FIRST_REGION = 1;

    static void ClampParams(const std::vector<std::shared_ptr<GameParam>>& params, std::string_view owner);
    static void ClampTiles(TilesSaveData& tiles);
    static void ClampUnits(UnitsSaveData& units);
    // region when its map is among the assets, else FIRST_REGION (with a warning).
    static int KnownRegion(int region);
};

}  // namespace Game::Scripts
