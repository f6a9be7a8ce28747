/*
 * Corrects numbers of a loaded game in place, so that play does not start from values it has no
 * meaning for. Parameters, tile costs and unit counts are each walked by their own function, which
 * changes just the values out of range and logs the old value before replacing it. KnownRegion
 * differs in that it returns the region to use and changes nothing.
 */
#include "game/session/save/LoadedRanges.h"

#include "engine/assets/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/save/TilesSaveData.h"
#include "game/units/UnitsSaveData.h"

namespace Game::Scripts {

namespace {

// Has a lower bound only: with lowest -1, a value of -5 becomes -1, while -1 and 7 stay.
void ClampCount(int& value, int lowest, std::string_view name) {
    if (value < lowest) {
        Engine::Log::Warning("Saved game: {0} is {1}; {2} is used", name, value, lowest);
        value = lowest;
    }
}

}  // namespace

void LoadedRanges::ClampParams(const std::vector<std::shared_ptr<GameParam>>& params,
                               std::string_view owner) {
    for (const auto& param : params) {
        // A lambda, so the text is put together only when a warning needs it.
        const auto name = [&] { return Engine::Format("{0} {1}", owner, Engine::EnumName(param->Type())); };
        // Either number below 0 is enough to reset the parameter through SetValue.
        if (param->Value() < 0 || param->SourceValue() < 0) {
            Engine::Log::Warning("Saved game: {0} is {1}; 0 is used", name(), param->Value());
            param->SetValue(0);
        }
        // A level of -3 becomes 0 and 1,000,001 becomes 1,000,000; both ends of the range are
        // themselves allowed.
        if (param->Level() < 0) {
            Engine::Log::Warning("Saved game: the level of {0} is {1}; 0 is used", name(), param->Level());
            param->SetLevel(0);
        } else if (param->Level() > MAX_LEVEL) {
            Engine::Log::Warning("Saved game: the level of {0} is {1}; {2} is used", name(), param->Level(),
                                 MAX_LEVEL);
            param->SetLevel(MAX_LEVEL);
        }
    }
}

void LoadedRanges::ClampTiles(TilesSaveData& tiles) {
    for (const auto& tile : tiles.Datas) {
        for (auto& cost : tile->Cost) {
            // ClampCount would make the same test, but checking here avoids formatting a name for
            // every sound cost.
            if (cost.Amount < 0) {
                ClampCount(cost.Amount, 0, Engine::Format("the cost of tile {0}", tile->Id));
            }
        }
    }
}

void LoadedRanges::ClampUnits(UnitsSaveData& units) {
    ClampCount(units.Allies.All, 0, "the number of soldiers");
    ClampCount(units.Allies.Army, 0, "the army");
    // -1 stands for a camp nobody has fought yet.
    ClampCount(units.EnemiesOnBase, -1, "the number of camp guards");
}

int LoadedRanges::KnownRegion(int region) {
    // The lower bound is tested first, so 0 or a negative region costs no asset lookup. The map of
    // FIRST_REGION is not checked when falling back to it, so it has to be among the assets.
    if (region >= FIRST_REGION && Engine::Resources::Exists(Engine::Format("Maps/loc-{0}", region))) {
        return region;
    }
    Engine::Log::Warning("Saved game: region {0} has no map; region {1} is played", region, FIRST_REGION);
    return FIRST_REGION;
}

}  // namespace Game::Scripts
