#include "tools/lib/RegionFinishCheck.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/sheets/SheetParser.h"
#include "game/core/enums/PointType.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {
namespace {

using Resources = std::set<GameParamType>;

[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
    throw Engine::DataError(file + ":" + std::to_string(line) + ": " + message);
}

// "Iron" or "Iron, Skins".
std::string Names(const std::vector<GameParamType>& resources) {
    std::string names;
    for (const GameParamType resource : resources) {
        names += (names.empty() ? "" : ", ") + Engine::EnumName(resource);
    }
    return names;
}

std::vector<GameParamType> TileCost(const MapTileSource& tile) {
    std::vector<GameParamType> cost;
    for (const auto& [name, amount] : tile.Cost) {
        GameParamType resource{};
        Engine::EnumParse(name, resource);
        cost.push_back(resource);
    }
    return cost;
}

// The first record of a table whose key matches, or null.
template <class Record, class Key>
const Record* Find(const std::vector<Record>& table, Key Record::*field, Key key) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Record& record) { return record.*field == key; });
    return found != table.end() ? &*found : nullptr;
}

// The resources of the station's price in the map's region, as the station itself works it out.
std::vector<GameParamType> StationPrice(PointType type, int region, const GameBalance& balance) {
    const BasePointConfig* config = Find(balance.BasePointConfigs, &BasePointConfig::Type, type);
    if (config == nullptr) {
        return {};
    }
    const PointPriceConfig* factors = Find(balance.PointPriceConfig, &PointPriceConfig::PointType, type);
    std::vector<GameParamType> price;
    for (const CostData& item : BasePointModel::RegionPrice(*config, factors, region, nullptr)) {
        if (item.Amount > 0) {
            price.push_back(item.Resource);
        }
    }
    return price;
}

std::vector<GameParamType> MissingFrom(const std::vector<GameParamType>& cost, const Resources& yielded) {
    std::vector<GameParamType> missing;
    for (const GameParamType resource : cost) {
        if (!yielded.contains(resource)) {
            missing.push_back(resource);
        }
    }
    return missing;
}

bool ShareAnEdge(const MapTileSource& a, const MapTileSource& b) {
    return std::abs(a.Column - b.Column) + std::abs(a.Row - b.Row) == 1;
}

// The tiles opened so far and what their sources yield.
class OpeningWalk {
public:
    OpeningWalk(const MapSource& source, const GameBalance& balance)
        : _source(source), _balance(balance), _open(source.Tiles.size(), false) {
        for (const MapTileSource& tile : _source.Tiles) {
            if (tile.Opened) {
                Open(tile);
            }
        }
    }

    // Opens every tile that can be opened: a pass opens, in id order, each closed tile next to an open one
    // whose cost is yielded, and passes repeat while one opens something.
    void Run() {
        for (bool opened = true; opened;) {
            opened = false;
            for (const MapTileSource& tile : _source.Tiles) {
                if (!IsOpen(tile) && NextToOpen(tile) && MissingFrom(TileCost(tile), _yielded).empty()) {
                    Open(tile);
                    opened = true;
                }
            }
        }
    }

    // A tile next to the open ones is refused for what its cost lacks; one that nothing open borders, for
    // that (its neighbours never open, or it lies apart from the start).
    void RefuseTilesLeftClosed() const {
        for (const MapTileSource& tile : _source.Tiles) {
            if (!IsOpen(tile) && NextToOpen(tile)) {
                Fail(
                    _source.File, tile.TileLine,
                    Engine::Format("tile {0} cannot be paid: its cost needs {1}, which no tile opened before "
                                   "it yields",
                                   tile.Id, Names(MissingFrom(TileCost(tile), _yielded))));
            }
        }
        for (const MapTileSource& tile : _source.Tiles) {
            if (!IsOpen(tile)) {
                Fail(_source.File, tile.TileLine,
                     Engine::Format("tile {0} never opens: no tile next to it opens", tile.Id));
            }
        }
    }

    const Resources& Yielded() const { return _yielded; }

private:
    bool IsOpen(const MapTileSource& tile) const { return _open[static_cast<size_t>(tile.Id)]; }

    bool NextToOpen(const MapTileSource& tile) const {
        for (const MapTileSource& other : _source.Tiles) {
            if (IsOpen(other) && ShareAnEdge(tile, other)) {
                return true;
            }
        }
        return false;
    }

    void Open(const MapTileSource& tile) {
        _open[static_cast<size_t>(tile.Id)] = true;
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Kind != "object" || placement.Tile != tile.Id) {
                continue;
            }
            InteractableObjectType type{};
            Engine::EnumParse(placement.Words[0], type);
            if (const GameParamType resource = RegionFinishCheck::YieldOf(type, _balance);
                resource != GameParamType::None) {
                _yielded.insert(resource);
            }
        }
    }

    const MapSource& _source;
    const GameBalance& _balance;
    std::vector<bool> _open;
    Resources _yielded;
};

// The road out of the region: a camp, whose last guard builds the level flag, and the flag, which must be
// payable with what the region yields. Every tile opens by now, so the camp's and the flag's do too.
void CheckTheRoadOut(const MapSource& source, const GameBalance& balance, const Resources& yielded) {
    bool hasCamp = false;
    bool hasFlag = false;
    for (const MapPlacementSource& placement : source.Placements) {
        hasCamp = hasCamp || placement.Kind == "camp";
        if (placement.Kind != "station" || placement.Words[0] != Engine::EnumName(PointType::NextLevel)) {
            continue;
        }
        hasFlag = true;
        const auto missing = MissingFrom(StationPrice(PointType::NextLevel, source.Region, balance), yielded);
        if (!missing.empty()) {
            Fail(source.File, placement.Line,
                 Engine::Format("the NextLevel station {0} cannot be built: its price needs {1}, which no "
                                "tile yields",
                                placement.Words[1], Names(missing)));
        }
    }
    if (!hasCamp || !hasFlag) {
        throw Engine::DataError(source.File +
                                ": the region cannot be finished: it needs a camp, whose last "
                                "guard builds the level flag, and a NextLevel station");
    }
}

}  // namespace

void RegionFinishCheck::Run(const MapSource& source, const GameBalance& balance) {
    OpeningWalk walk(source, balance);
    walk.Run();
    walk.RefuseTilesLeftClosed();
    CheckTheRoadOut(source, balance, walk.Yielded());
}

GameParamType RegionFinishCheck::YieldOf(InteractableObjectType type, const GameBalance& balance) {
    const InteractableObjectData* data =
        Find(balance.InteractableObjectDatas, &InteractableObjectData::Type, type);
    if (data == nullptr) {
        return GameParamType::None;
    }
    // A hit yields its share of the whole amount, so a mined source needs health and an amount.
    const bool mined = data->Health > 0 && data->ResourceAmount > 0;
    switch (type) {
        case InteractableObjectType::SmallWood:
        case InteractableObjectType::MiddleWood:
        case InteractableObjectType::BigWood:
            return mined ? GameParamType::Wood : GameParamType::None;
        case InteractableObjectType::SmallStone:
        case InteractableObjectType::MiddleStone:
        case InteractableObjectType::BigStone:
            return mined ? GameParamType::Stone : GameParamType::None;
        case InteractableObjectType::SmallIron:
        case InteractableObjectType::MiddleIron:
        case InteractableObjectType::BigIron:
            return mined ? GameParamType::Iron : GameParamType::None;
        // A catch is one to three fish, whatever the record's amount.
        case InteractableObjectType::Fish:
        case InteractableObjectType::NightFish:
            return GameParamType::Fish;
        // The record's amount is the skins of one kill.
        case InteractableObjectType::NeutralMob:
            return data->ResourceAmount > 0 ? GameParamType::Skins : GameParamType::None;
        default:
            return GameParamType::None;
    }
}

GameBalance RegionFinishCheck::ReadBalance(const std::filesystem::path& folder) {
    // The sheet import names the sheets' faults; here they only stop the check.
    Engine::LogCapture log;
    SheetParse::ImportContext context(true);
    GameBalance balance;
    SheetParse::SheetParser::ParseCSVToObject(balance, folder, "GameBalance", context);
    if (context.ErrorCount() > 0 || log.Count(Engine::LogLevel::Error) > 0) {
        throw Engine::DataError(folder.string() +
                                ": the balance sheets cannot be read (the sheet import "
                                "names the faults)");
    }
    return balance;
}

}  // namespace Game::Scripts
