#pragma once

#include <filesystem>

#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/enums/InteractableObjectType.h"
#include "tools/lib/MapCompiler.h"

namespace Game::Scripts {

// Refuses a region that cannot be finished with what its own map yields.
//
// The tiles are walked in an opening order: from the open tiles on, a closed tile opens once a tile that
// shares an edge with it is open (opening a tile unlocks those neighbours) and every resource of its cost
// is yielded by a source on a tile opened before it. The sources are the placed objects: trees give wood,
// stones stone, iron deposits iron, fishing spots fish and neutral creatures skins. Enemies' coins and
// level-up rewards do not count: the map does not make them certain. Sources regrow or come back, so one
// that stands is enough; amounts are not added up. The level flag ends the region: it is built when the
// camp's guards fall, so the region needs a camp and a flag, on tiles that open, at a price its tiles pay.
class RegionFinishCheck {
public:
    // Throws Engine::DataError "<file>:<line>: ..." naming the first tile that never opens or the flag that
    // cannot be built; a region without a camp or a flag fails with its file.
    static void Run(const MapSource& source, const GameBalance& balance);

    // The resource a placed object of the type yields, None when it yields nothing the check counts.
    static GameParamType YieldOf(InteractableObjectType type, const GameBalance& balance);

    // The balance read from its sheets (data/balance), as the sheet import reads them; throws DataError
    // when they cannot be read.
    static GameBalance ReadBalance(const std::filesystem::path& folder);
};

}  // namespace Game::Scripts
