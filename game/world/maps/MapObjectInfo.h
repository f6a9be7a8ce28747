#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "framework/pooling/BaseBehaviour.h"

namespace Game::Scripts {

// What the map source says of a placed object whose own view is not on it: its kind ("InteractableObject",
// "Station"), its type by name ("SmallWood", "Towers"), its id (within its tile
// for objects, within its type for stations) and the source's name=value settings. The views that take
// these objects over read it.
class MapObjectInfo : public GeneralTools::Pooling::BaseBehaviour {
public:
    std::string Kind;
    std::string Type;
    int Id = 0;
    std::map<std::string, std::string> Settings;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(MapObjectInfo, Kind), FRONTIER_FIELD(MapObjectInfo, Type),
                          FRONTIER_FIELD(MapObjectInfo, Id), FRONTIER_FIELD(MapObjectInfo, Settings)};
    }
};

}  // namespace Game::Scripts
