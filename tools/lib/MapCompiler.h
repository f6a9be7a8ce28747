#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Game::Scripts {

// One ground tile of a map source: its id (its place among the map's tiles), its grid cell, whether it is
// open from the start, whether it opens the enemy gates, and its cost as (resource name, amount) pairs.
struct MapTileSource {
    int Id = -1;
    int Column = 0;
    int Row = 0;
    bool Declared = false;
    bool Opened = false;
    bool IsLast = false;
    std::vector<std::pair<std::string, int>> Cost;
    // The line of its cell in the ground grid, and the line of its "tile" line.
    int Line = 0;
    int TileLine = 0;
};

// One thing placed on a tile: its kind ("object", "station", "spawn", ...), the tile, the offset from the
// tile's centre in metres (x east, z north), the words after the offset and the name=value settings.
struct MapPlacementSource {
    std::string Kind;
    int Tile = -1;
    float Dx = 0.0f;
    float Dz = 0.0f;
    std::vector<std::string> Words;
    std::map<std::string, std::string> Settings;
    int Line = 0;
};

// A parsed map source (the format is described in data/maps/README.md).
struct MapSource {
    std::string File;
    int Region = 0;
    float Cell = 4.0f;
    int Columns = 0;
    int Rows = 0;
    // Indexed by tile id.
    std::vector<MapTileSource> Tiles;
    std::vector<MapPlacementSource> Placements;
};

// Turns a region's readable map source into the region's map template (the "Maps/loc-{0}" object tree).
// Errors throw Engine::DataError with the file and line ("loc-1.map:12: ...").
class MapCompiler {
public:
    static MapSource Parse(std::string_view text, const std::string& file);
    // With a templates folder, every station is its type's template ("Points/<Type>.json") placed in the
    // map with its id; without one, a plain stand-in of a body and a pad.
    static Engine::Json Emit(const MapSource& source, const std::filesystem::path& templates = {});
    static Engine::Json Compile(std::string_view text, const std::string& file) {
        return Emit(Parse(text, file));
    }
    // Every placed object's template ("Objects/<Type>.json") must be in the templates folder; throws
    // DataError with the file and line of the first object whose template is not.
    static void CheckObjectTemplates(const MapSource& source, const std::filesystem::path& templates);

    // Names of the compiled tree, shared with the code that reads it.
    static std::string TileName(int id);
    // The template of an object type by name: "Objects/SmallWood".
    static std::string ObjectTemplate(const std::string& type);
    // An object's template name: its type, or the one its template= setting names.
    static std::string TemplateName(const MapPlacementSource& placement);
    static constexpr const char* OBJECT_TEMPLATES = "Objects";
    // The character template of the camp's guards.
    static constexpr const char* GUARD_TEMPLATE = "Units/EnemyDefender";
    static constexpr const char* POINT_TEMPLATES = "Points";
    // The turrets of a towers group take ids from group id x TOWER_ID_BASE on; stand-alone turrets stay
    // below it, so no stand-alone turret shares an id with a group's turret.
    static constexpr int TOWER_ID_BASE = 1000;
    // Copies a station template into the map at path: the root takes the name, the view its id, and every
    // reference of a component (a field naming an object of the template) is rewritten below path.
    static Engine::Json PlaceStation(Engine::Json station, const std::string& name, const std::string& path,
                                     int id);
    // The solid walls around the ground.
    static constexpr const char* EDGE = "Edge";
    static constexpr const char* TILES = "Tiles";
    static constexpr const char* POINTS = "Points";
    static constexpr const char* SPAWN_POINT = "SpawnPoint";
    // The layer of the trigger pads: not the default layer, so the tiles' neighbour search does not see
    // them.
    static constexpr int PAD_LAYER = 2;
};

}  // namespace Game::Scripts
