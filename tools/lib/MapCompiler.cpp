/*
 * Turns the line-based text source of a region into the JSON object tree of its map, in two
 * stages. Parser reads the lines once into a MapSource, checking each line as it comes and then
 * the rules that need the whole map; Emitter walks that source and builds nested objects with
 * their components. Fields refer to other objects by path from the map's root, so a name and the
 * paths through it must change together. The emitter relies on the parser's checks of tile ids,
 * words and resource names. Station templates are copied in with their inner paths moved, while
 * object and guard templates are only named.
 */
#include "tools/lib/MapCompiler.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "game/core/GameLayers.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/enums/InteractableObjectType.h"
#include "game/core/enums/PointType.h"

namespace Game::Scripts {
namespace {

using Engine::Json;

// Ends the compile with a DataError whose text has the form "map.txt:12: message". Since it does
// not return, the code after a check may use the parsed value at once.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
    throw Engine::DataError(file + ":" + std::to_string(line) + ": " + message);
}

// Splits at runs of whitespace, so a carriage return left by a Windows line end vanishes here and
// a blank line gives an empty list.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// The whole text must be the number: "12x", "+5" and a value too large for int fail. A failed call
// may still have written to out ("12x" stores 12), so the value must not be used then.
bool ParseInt(const std::string& text, int& out) {
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Follows ParseInt's rule on leftover characters. from_chars also accepts "inf" and "nan", which
// would spoil the positions computed from them, so the finite test turns them away.
bool ParseFloat(const std::string& text, float& out) {
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// Only value names count in a map source: an integer would hide a typo.
template <class E>
bool ParseName(const std::string& text, E& out) {
    E value{};
    // Turning the value back into its name shows whether the text was that name; a number comes
    // back as a different text. The caller's variable changes only on success.
    if (!Engine::EnumParse(text, value) || Engine::EnumName(value) != text) {
        return false;
    }
    out = value;
    return true;
}

// The reader of one source file, line by line.
class Parser {
public:
    Parser(std::string_view text, std::string file) : _text(text), _file(std::move(file)) {
        _source.File = _file;
    }

    // Reads the source in one pass, either inside the ground grid or outside it. Check runs last,
    // because the ground, the tile lines and the placements may come in any order.
    MapSource Run() {
        std::istringstream lines{std::string(_text)};
        std::string raw;
        bool inGround = false;
        int groundRow = 0;
        while (std::getline(lines, raw)) {
            ++_line;
            const auto words = SplitWords(raw.substr(0, raw.find('#')));
            // Blank and comment lines are skipped inside the grid too and take up no row: a row
            // without ground has to be written with dots.
            if (words.empty()) {
                continue;
            }
            if (inGround) {
                // Only a lone "end" closes the grid; the rows counted so far become its height, so
                // three rows of cells give Rows 3.
                if (words.size() == 1 && words[0] == "end") {
                    inGround = false;
                    _source.Rows = groundRow;
                } else {
                    ReadGroundRow(words, groundRow++);
                }
                continue;
            }
            if (words[0] == "ground") {
                if (_groundSeen) {
                    Fail(_file, _line, "a second ground grid");
                }
                _groundSeen = true;
                inGround = true;
            } else {
                ReadDirective(words);
            }
        }
        // Rows is set at "end"; without it the emitter would centre the map on a wrong row count.
        if (inGround) {
            Fail(_file, _line, "the ground grid has no \"end\"");
        }
        Check();
        return std::move(_source);
    }

private:
    // Columns grows to the widest row, and the cells a shorter row lacks count as cells without
    // ground. The row "0 . 3" puts tile 0 in column 0 and tile 3 in column 2; the dot only holds
    // the place.
    void ReadGroundRow(const std::vector<std::string>& words, int row) {
        _source.Columns = std::max<int>(_source.Columns, static_cast<int>(words.size()));
        for (size_t column = 0; column < words.size(); ++column) {
            if (words[column] == ".") {
                continue;
            }
            int id = 0;
            if (!ParseInt(words[column], id) || id < 0) {
                Fail(_file, _line, "a ground cell is \".\" or a tile id, not \"" + words[column] + "\"");
            }
            MapTileSource& tile = TileAt(id);
            // Lines are counted from 1, so a Line of 0 means that the tile has not been met in the
            // ground yet.
            if (tile.Line != 0) {
                Fail(_file, _line, Engine::Format("tile {0} is in the ground twice", id));
            }
            tile.Column = static_cast<int>(column);
            tile.Row = row;
            tile.Line = _line;
        }
    }

    void ReadDirective(const std::vector<std::string>& words) {
        const std::string& head = words[0];
        if (head == "region") {
            // Region numbers start at 1 because Check takes 0 to mean that no region line was
            // read.
            if (words.size() != 2 || !ParseInt(words[1], _source.Region) || _source.Region < 1) {
                Fail(_file, _line, "region <number from 1>");
            }
        } else if (head == "cell") {
            if (words.size() != 2 || !ParseFloat(words[1], _source.Cell) || _source.Cell <= 0.0f) {
                Fail(_file, _line, "cell <size in metres above 0>");
            }
        } else if (head == "tile") {
            ReadTile(words);
        } else if (IsPlacementKind(head)) {
            ReadPlacement(words);
        } else {
            Fail(_file, _line, "unknown line \"" + head + "\"");
        }
    }

    // tile <id> open [last] | tile <id> <Resource> <amount> [<Resource> <amount> ...] [last]
    void ReadTile(const std::vector<std::string>& words) {
        // For "tile 3 Wood 20 Stone 5 last", next starts at 2, moves to 4 and 6 over the two
        // pairs, finds "last" there and ends at 7, the number of words.
        int id = 0;
        if (words.size() < 3 || !ParseInt(words[1], id) || id < 0) {
            Fail(_file, _line, "tile <id> open | tile <id> <Resource> <amount> ... [last]");
        }
        MapTileSource& tile = TileAt(id);
        if (tile.Declared) {
            Fail(_file, _line, Engine::Format("tile {0} is described twice", id));
        }
        tile.Declared = true;
        tile.TileLine = _line;
        size_t next = 2;
        if (words[next] == "open") {
            tile.Opened = true;
            ++next;
        }
        while (next < words.size() && words[next] != "last") {
            GameParamType resource{};
            if (!ParseName(words[next], resource) || resource == GameParamType::None) {
                Fail(_file, _line, "unknown resource \"" + words[next] + "\"");
            }
            int amount = 0;
            if (next + 1 >= words.size() || !ParseInt(words[next + 1], amount) || amount <= 0) {
                Fail(_file, _line, "the amount of " + words[next] + " is a whole number above 0");
            }
            tile.Cost.emplace_back(words[next], amount);
            next += 2;
        }
        if (next < words.size()) {
            tile.IsLast = true;
            if (++next != words.size()) {
                Fail(_file, _line, "nothing may follow \"last\"");
            }
        }
        // The two sides are equal in the two refused cases: open with a cost (true and true), and
        // neither of them (false and false), as in "tile 4 last".
        if (tile.Opened == !tile.Cost.empty()) {
            Fail(_file, _line, Engine::Format("tile {0} is either open or has a cost", id));
        }
    }

    // A kind listed here must also be handled in Emitter: Run and EmitTile pass over kinds they do
    // not know without an error.
    static bool IsPlacementKind(const std::string& word) {
        static const std::set<std::string> kinds{"object", "station", "spawn",     "coins", "gates", "camp",
                                                 "guard",  "regen",   "customers", "exit",  "wait"};
        return kinds.contains(word);
    }

    // <kind> <tile> <dx> <dz> [words ...] [name=value ...]
    void ReadPlacement(const std::vector<std::string>& words) {
        // "station 3 0.5 -1 Turret 2 tutorial=4" gives tile 3, offsets 0.5 and -1, the words
        // "Turret" and "2", and one setting. Whether the tile exists is left to Check, since the
        // ground may follow later.
        MapPlacementSource placement;
        placement.Kind = words[0];
        placement.Line = _line;
        if (words.size() < 4 || !ParseInt(words[1], placement.Tile) || !ParseFloat(words[2], placement.Dx) ||
            !ParseFloat(words[3], placement.Dz)) {
            Fail(_file, _line, placement.Kind + " <tile> <dx> <dz> ...");
        }
        for (size_t i = 4; i < words.size(); ++i) {
            // The split is at the first "=", so a value may hold further ones; a name given twice
            // keeps the later value.
            const auto equals = words[i].find('=');
            if (equals == std::string::npos) {
                placement.Words.push_back(words[i]);
            } else {
                placement.Settings[words[i].substr(0, equals)] = words[i].substr(equals + 1);
            }
        }
        // Runs before the placement is stored, because the emitter reads Words[0] and Words[1] by
        // index without asking how many there are.
        CheckPlacementWords(placement);
        _source.Placements.push_back(std::move(placement));
    }

    // Holds the rules for what may follow the place, by kind. Settings are checked here for
    // objects and regeneration areas; a station's tutorial and army settings are checked by
    // EmitStationFromTemplate, which acts on them.
    void CheckPlacementWords(const MapPlacementSource& placement) {
        if (placement.Kind == "object") {
            InteractableObjectType type{};
            if (placement.Words.size() != 1 || !ParseName(placement.Words[0], type) ||
                type == InteractableObjectType::None) {
                Fail(_file, _line, "object <tile> <dx> <dz> <InteractableObjectType>");
            }
            // An object is a template as it is; the one setting picks another template of the type (the
            // station characters share one type), by a plain name.
            for (const auto& [key, value] : placement.Settings) {
                // The value becomes part of a template's path, so a slash or a dot must not get
                // in. The cast is needed because isalnum is not defined for a negative char.
                const bool plain = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
                    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
                });
                if (key != "template" || !plain) {
                    Fail(_file, _line, "object takes only template=<name> (letters, digits, _ and -)");
                }
            }
        } else if (placement.Kind == "station") {
            PointType type{};
            int id = 0;
            if (placement.Words.size() != 2 || !ParseName(placement.Words[0], type) ||
                type == PointType::None || !ParseInt(placement.Words[1], id)) {
                Fail(_file, _line, "station <tile> <dx> <dz> <PointType> <id>");
            }
        } else if (!placement.Words.empty()) {
            Fail(_file, _line, placement.Kind + " takes no words after its place");
        }
        if (placement.Kind == "regen") {
            float value = 0.0f;
            for (const auto& [name, text] : placement.Settings) {
                if ((name != "k" && name != "radius") || !ParseFloat(text, value)) {
                    Fail(_file, _line, "regen takes k=<factor> and radius=<metres>");
                }
            }
        }
    }

    // Finds the tile of an id and makes room for it if needed. Growth may leave slots in between
    // that were never named; Check looks for those. The reference holds only until the next call,
    // since resize may move the list.
    MapTileSource& TileAt(int id) {
        // Every tile has a line of its own, so ids that run without gaps stay below the number of lines; a
        // larger one leaves a gap, and the list must not be sized by it.
        if (static_cast<size_t>(id) >= LineCount()) {
            Fail(_file, _line,
                 Engine::Format("tile id {0} leaves a gap: ids run from 0, and a source of {1} lines holds "
                                "fewer tiles",
                                id, LineCount()));
        }
        if (static_cast<size_t>(id) >= _source.Tiles.size()) {
            _source.Tiles.resize(static_cast<size_t>(id) + 1);
        }
        MapTileSource& tile = _source.Tiles[static_cast<size_t>(id)];
        tile.Id = id;
        return tile;
    }

    // Checks what a single line cannot show, once the whole source is read. Errors about the map
    // as a whole carry the number of the last line, where _line stopped.
    void Check() {
        if (_source.Region == 0) {
            Fail(_file, _line, "the map has no \"region\" line");
        }
        if (_source.Tiles.empty()) {
            Fail(_file, _line, "the map has no tiles");
        }
        // Ids are places in the map, so they must run without gaps: a gap would shift every later tile.
        for (const MapTileSource& tile : _source.Tiles) {
            // The list ends at the largest id named, so its last slot is filled and a gap lies
            // before it: with ids 0, 1 and 3 the list has 4 slots, and the message says that an id
            // is missing before 3.
            if (tile.Id < 0) {
                Fail(_file, _line,
                     "tile ids run from 0 without gaps; an id is missing before " +
                         std::to_string(_source.Tiles.size() - 1));
            }
            if (tile.Line == 0) {
                Fail(_file, _line, Engine::Format("tile {0} is described but not in the ground", tile.Id));
            }
            if (!tile.Declared) {
                Fail(_file, tile.Line,
                     Engine::Format("tile {0} is in the ground but has no tile line", tile.Id));
            }
        }
        std::map<std::string, int> counts;
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Tile < 0 || static_cast<size_t>(placement.Tile) >= _source.Tiles.size()) {
                Fail(_file, placement.Line, Engine::Format("no tile {0}", placement.Tile));
            }
            ++counts[placement.Kind];
        }
        if (counts["spawn"] != 1) {
            Fail(_file, _line, "the map needs exactly one spawn point");
        }
        for (const char* single : {"coins", "gates", "camp", "customers", "exit"}) {
            if (counts[single] > 1) {
                Fail(_file, _line, std::string("the map has more than one ") + single);
            }
        }
        if (counts["guard"] > 0 && counts["camp"] == 0) {
            Fail(_file, _line, "guards stand in a camp; the map has none");
        }
    }

    size_t LineCount() const { return _lineCount; }

    // Must stay declared before _lineCount: members are initialised in the order of their
    // declaration, and the count reads this view.
    std::string_view _text;
    // One more than the line breaks, for a last line that has none. When the source does end in a
    // line break the count is one too high, which only loosens TileAt's bound.
    size_t _lineCount = static_cast<size_t>(std::count(_text.begin(), _text.end(), '\n')) + 1;
    std::string _file;
    MapSource _source;
    int _line = 0;
    bool _groundSeen = false;
};

Json Vec3(float x, float y, float z) {
    return Json::array({x, y, z});
}

Json Object(const std::string& name, const Json& position = Vec3(0, 0, 0)) {
    Json object = Json::object();
    object["name"] = name;
    object["transform"] = Json{{"position", position}};
    return object;
}

// Appends a component and leaves out what is default: "enabled" is written only when false, and
// "fields" only when there are some. Order counts, since EmitTile and PlaceStation reach the first
// component as components[0].
void AddComponent(Json& object, const std::string& type, Json fields = Json::object(), bool enabled = true) {
    Json component{{"type", type}};
    if (!enabled) {
        component["enabled"] = false;
    }
    if (!fields.empty()) {
        component["fields"] = std::move(fields);
    }
    object["components"].push_back(std::move(component));
}

// The child is taken by value and often moved in, so it must be complete by then; later changes to
// the caller's variable do not reach the tree.
void AddChild(Json& object, Json child) {
    object["children"].push_back(std::move(child));
}

Json Renderer(const std::string& mesh, const std::string& material) {
    return Json{{"_mesh", mesh}, {"_material", material}};
}

// A visible body: an object with a mesh renderer, scaled.
Json Body(const std::string& name, const std::string& mesh, const std::string& material, const Json& position,
          const Json& scale) {
    Json body = Object(name, position);
    body["transform"]["scale"] = scale;
    AddComponent(body, "Engine::MeshRenderer", Renderer(mesh, material));
    return body;
}

// A world-space text: 100 canvas units to the metre, tilted back to face the camera, height metres above its
// parent. The rectangle's anchored position places a label under a parent without a rectangle, so it
// carries the height as well.
Json Label(const std::string& name, float height) {
    Json label = Object(name, Vec3(0, height, 0));
    label["transform"]["rotation"] = Vec3(50.0f, 0, 0);
    label["transform"]["scale"] = Vec3(0.01f, 0.01f, 0.01f);
    AddComponent(label, "Engine::RectTransform",
                 Json{{"_sizeDelta", Json::array({300.0f, 160.0f})},
                      {"_anchoredPosition", Json::array({0.0f, height})}});
    // On the ground, so a character standing in front of it hides it.
    AddComponent(label, "Engine::Canvas", Json{{"_renderMode", 2}, {"_depthTested", true}});
    // A label is read, never pressed: it takes no part in the pointer's hit tests.
    AddComponent(label, "Engine::RichText",
                 Json{{"_fontSize", 48.0f}, {"_alignment", 4}, {"_raycastTarget", false}});
    return label;
}

// Metres; as tall as a tile's lock.
constexpr float EDGE_HEIGHT = 2.0f;
// Neighbouring ground slabs overlap by a hair, so no crack of sky shows along their shared edge.
constexpr float SLAB_OVERLAP = 1.005f;

// The emitter of one compiled map. World placement: the grid's centre is the map's origin, columns run
// east (+x), rows run south (-z).
class Emitter {
public:
    // The source is held by reference and must outlive the emitter. An empty templates path makes
    // EmitStation build plain boxes instead of reading files.
    Emitter(const MapSource& source, std::filesystem::path templates)
        : _source(source), _templates(std::move(templates)) {}

    // Builds the tiles, the edge, the stations, the single points and the camp in that order.
    // mapFields gathers names and paths along the way, so the MapView component is added when the
    // passes are over.
    Json Run() {
        Json root = Object("loc-" + std::to_string(_source.Region));
        Json mapFields{{"_id", _source.Region}, {"_playerSpawnPoint", MapCompiler::SPAWN_POINT}};

        Json tiles = Object(MapCompiler::TILES);
        tiles["children"] = Json::array();
        for (const MapTileSource& tile : _source.Tiles) {
            AddChild(tiles, EmitTile(tile));
        }
        AddChild(root, std::move(tiles));
        AddChild(root, EmitEdge());

        Json points = Object(MapCompiler::POINTS);
        points["children"] = Json::array();
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Kind == "station") {
                AddChild(points, EmitStation(placement));
            }
        }
        AddChild(root, std::move(points));

        // The camp is filled in two passes, because a guard's line may stand before the camp's.
        Json camp;
        Json waitPoints = Json::array();
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Kind == "spawn") {
                AddChild(root, Object(MapCompiler::SPAWN_POINT, WorldOf(placement, 0.0f)));
            } else if (placement.Kind == "coins") {
                AddChild(root, Object("TutorialSpawnSoft", WorldOf(placement, 0.0f)));
                mapFields["_tutorialSpawnSoft"] = "TutorialSpawnSoft";
            } else if (placement.Kind == "gates") {
                // The gates stand on their tile's ground (see EmitTile), shown once the tile is open.
                mapFields["_enemiesGates"] = GatesPath(placement.Tile);
            } else if (placement.Kind == "camp") {
                camp = Object("EnemyBase", WorldOf(placement, 0.0f));
                AddComponent(camp, "Game::Scripts::EnemyBase", Json::object());
                camp["children"] = Json::array();
                _campPlacement = &placement;
            } else if (placement.Kind == "customers") {
                AddChild(root, Object("CustomerSpawnPoint", WorldOf(placement, 0.0f)));
                mapFields["_customerSpawnPoint"] = "CustomerSpawnPoint";
            } else if (placement.Kind == "exit") {
                AddChild(root, Object("CustomerOutPoint", WorldOf(placement, 0.0f)));
                mapFields["_customerOutPoint"] = "CustomerOutPoint";
            } else if (placement.Kind == "wait") {
                const std::string name = "WaiterWaitPoint-" + std::to_string(waitPoints.size());
                AddChild(root, Object(name, WorldOf(placement, 0.0f)));
                waitPoints.push_back(name);
            }
        }
        if (!waitPoints.empty()) {
            mapFields["_waiterWaitPoints"] = waitPoints;
        }
        if (_campPlacement) {
            int guard = 0;
            for (const MapPlacementSource& placement : _source.Placements) {
                if (placement.Kind == "guard") {
                    AddChild(camp, EmitGuard(placement, guard++));
                }
            }
            AddChild(root, std::move(camp));
        }
        AddComponent(root, "Game::Scripts::MapView", std::move(mapFields));
        return root;
    }

private:
    std::pair<float, float> TileCentre(int id) const {
        const MapTileSource& tile = _source.Tiles[static_cast<size_t>(id)];
        return CellCentre(static_cast<float>(tile.Column), static_cast<float>(tile.Row));
    }

    // The world centre of a grid cell (which may lie outside the grid).
    std::pair<float, float> CellCentre(float column, float row) const {
        // With 5 columns, 3 rows and a cell of 4 metres, column 0 lies at x = (0 - 2) * 4 = -8 and
        // row 0 at z = (1 - 0) * 4 = 4. With an even number of columns the origin falls between
        // two cells. Fractions are allowed, as EmitEdge asks for the middle of a run.
        const float x = column - (static_cast<float>(_source.Columns) - 1.0f) / 2.0f;
        const float z = (static_cast<float>(_source.Rows) - 1.0f) / 2.0f - row;
        return {x * _source.Cell, z * _source.Cell};
    }

    // Solid walls on every cell without ground, the grid's outer ring included, so that nothing walks off
    // the map. Runs of free cells in a row make one box, and a box grows down over the rows below it while
    // they have the same run.
    Json EmitEdge() const {
        // Take a grid of 2 columns and 1 row, both cells ground. Row -1 gives a box over columns
        // -1 to 2; row 0 gives one at column -1 and one at column 2; row 1 has a run that matches
        // neither, so a fourth box starts. With 3 such ground rows the two side boxes grow to a
        // depth of 3 cells.
        const int columns = _source.Columns;
        const int rows = _source.Rows;
        std::vector<std::vector<bool>> ground(static_cast<size_t>(rows), std::vector<bool>(columns, false));
        for (const MapTileSource& tile : _source.Tiles) {
            ground[static_cast<size_t>(tile.Row)][static_cast<size_t>(tile.Column)] = true;
        }
        // The bounds are tested before the table is read, so the ring around the grid counts as
        // free without an index outside the table.
        const auto free = [&](int column, int row) {
            return row < 0 || row >= rows || column < 0 || column >= columns ||
                   !ground[static_cast<size_t>(row)][static_cast<size_t>(column)];
        };
        struct Box {
            int First, Last, Top, Bottom;
        };
        std::vector<Box> boxes;
        std::vector<size_t> open;  // boxes that reached the row above
        for (int row = -1; row <= rows; ++row) {
            std::vector<size_t> reached;
            for (int column = -1; column <= columns; ++column) {
                if (!free(column, row)) {
                    continue;
                }
                const int first = column;
                while (column + 1 <= columns && free(column + 1, row)) {
                    ++column;
                }
                // Both ends must match: growing a box over a narrower run would wall up ground,
                // and over a wider one would leave cells without a wall.
                const auto above = std::find_if(open.begin(), open.end(), [&](size_t index) {
                    return boxes[index].First == first && boxes[index].Last == column;
                });
                if (above != open.end()) {
                    boxes[*above].Bottom = row;
                    reached.push_back(*above);
                } else {
                    boxes.push_back({first, column, row, row});
                    reached.push_back(boxes.size() - 1);
                }
            }
            // A box not reached in this row drops out for good, so it cannot jump over a row of
            // ground and go on below.
            open = std::move(reached);
        }

        Json edge = Object(MapCompiler::EDGE);
        const float cell = _source.Cell;
        for (const Box& box : boxes) {
            const auto [x, z] = CellCentre(static_cast<float>(box.First + box.Last) / 2.0f,
                                           static_cast<float>(box.Top + box.Bottom) / 2.0f);
            // Both ends belong to the box, so a run from -1 to 2 is 4 cells wide.
            const float width = static_cast<float>(box.Last - box.First + 1) * cell;
            const float depth = static_cast<float>(box.Bottom - box.Top + 1) * cell;
            AddComponent(
                edge, "Engine::BoxCollider",
                Json{{"_size", Vec3(width, EDGE_HEIGHT, depth)}, {"_center", Vec3(x, EDGE_HEIGHT / 2, z)}});
        }
        return edge;
    }

    // The offsets are metres from the tile's centre. A positive Dz goes towards +z, the direction
    // of the row above in the source.
    Json WorldOf(const MapPlacementSource& placement, float y) const {
        const auto [x, z] = TileCentre(placement.Tile);
        return Vec3(x + placement.Dx, y, z + placement.Dz);
    }

    // Collider, Lock, Pad and the regeneration areas hang directly under the tile, while the slab,
    // the objects and the gates hang under Ground, which is shown and hidden as a whole. Stations
    // stay under the map's points and are only named here by path.
    Json EmitTile(const MapTileSource& tile) const {
        const std::string name = MapCompiler::TileName(tile.Id);
        const std::string path = std::string(MapCompiler::TILES) + "/" + name;
        const auto [x, z] = TileCentre(tile.Id);
        const float cell = _source.Cell;
        Json object = Object(name, Vec3(x, 0.0f, z));

        Json cost = Json::array();
        for (const auto& [resourceName, amount] : tile.Cost) {
            GameParamType resource{};
            Engine::EnumParse(resourceName, resource);
            cost.push_back(Json{{"Resource", static_cast<int>(resource)}, {"Amount", amount}});
        }
        Json data{{"Opened", tile.Opened}, {"IsLast", tile.IsLast}, {"Cost", cost}, {"Id", tile.Id}};
        // The neighbour search reaches the next tile's edge (half a cell away) but not the corners of
        // the diagonal ones (0.71 cells away).
        Json fields{{"_renderer", path + "/Ground/Slab"},
                    {"_tileObject", path + "/Ground"},
                    {"_tileCollider", path + "/Collider"},
                    {"_lockCollider", path + "/Lock"},
                    {"_interactiveView", path + "/Pad"},
                    {"_disableMaterial", "GroundLocked"},
                    {"_data", data},
                    {"NeighborCastRadius", cell * 0.6f}};
        // Must be the first component: the lists of objects and points are filled in later through
        // components[0].
        AddComponent(object, "Game::Scripts::BaseTile", std::move(fields));

        // The walkable ground: a thin trigger slab that the neighbour search finds.
        Json collider = Object("Collider", Vec3(0, -0.1f, 0));
        AddComponent(collider, "Engine::BoxCollider",
                     Json{{"_isTrigger", true}, {"_size", Vec3(cell, 0.2f, cell)}});
        AddChild(object, std::move(collider));
        // Blocks the tile while it is locked; the tile switches it on when it closes.
        Json lock = Object("Lock", Vec3(0, 1.0f, 0));
        AddComponent(lock, "Engine::BoxCollider", Json{{"_size", Vec3(cell, 2.0f, cell)}}, false);
        AddChild(object, std::move(lock));

        // The visible ground with the objects standing on it: hidden together while the tile is locked.
        Json ground = Object("Ground");
        AddChild(ground, Body("Slab", "Box", "Ground", Vec3(0, -0.15f, 0),
                              Vec3(cell * SLAB_OVERLAP, 0.3f, cell * SLAB_OVERLAP)));
        AddChild(object, EmitPad("Pad", path + "/Pad", Vec3(0, 0.02f, 0)));

        Json objects = Object("Objects");
        objects["children"] = Json::array();
        // Counted per tile, so two objects of one type get different names, such as SmallWood-0
        // and SmallWood-1.
        int index = 0;
        Json standing = Json::array();
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Kind == "object" && placement.Tile == tile.Id) {
                Json placed = EmitInteractable(placement, index++);
                standing.push_back(path + "/Ground/Objects/" + placed["name"].get<std::string>());
                AddChild(objects, std::move(placed));
            }
        }
        AddChild(ground, std::move(objects));
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Kind == "gates" && placement.Tile == tile.Id) {
                AddChild(ground, EmitGates(placement, GatesPath(tile.Id)));
            }
        }
        // Numbers the areas in the order of the source. The later loop over the same list starts
        // again from 0 and counts the same way, so its paths meet these names.
        int areas = 0;
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Kind == "regen" && placement.Tile == tile.Id) {
                AddChild(object, EmitRegeneration(placement, areas++));
            }
        }
        // Ground is hung in only now, because its objects and gates had to be added to the local
        // variable first.
        AddChild(object, std::move(ground));
        object["components"][0]["fields"]["_interactableObjects"] = std::move(standing);
        // The stations, the gates and the regeneration areas on the tile show once it is open, not while it
        // only waits for its price.
        Json points = Json::array();
        areas = 0;
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Tile != tile.Id) {
                continue;
            }
            if (placement.Kind == "station") {
                points.push_back(std::string(MapCompiler::POINTS) + "/" + placement.Words[0] + "-" +
                                 placement.Words[1]);
            } else if (placement.Kind == "gates") {
                points.push_back(GatesPath(tile.Id));
            } else if (placement.Kind == "regen") {
                points.push_back(path + "/" + RegenerationName(areas++));
            }
        }
        if (!points.empty()) {
            object["components"][0]["fields"]["_points"] = std::move(points);
        }
        return object;
    }

    // A paying-in pad: a flat disc with the cost label above it, reacting to the player.
    static Json EmitPad(const std::string& name, const std::string& path, const Json& position) {
        // The path must be where the caller hangs the pad, as the view finds its disc and label
        // through paths from the map's root. The trigger's radius of 1 metre goes with the disc's
        // scale of 2.
        Json pad = Object(name, position);
        pad["layer"] = MapCompiler::PAD_LAYER;
        AddComponent(pad, "Game::Scripts::InteractiveView",
                     Json{{"_visual", path + "/Visual"}, {"_info", path + "/Info"}});
        AddComponent(pad, "Engine::SphereCollider", Json{{"_isTrigger", true}, {"_radius", 1.0f}});
        AddChild(pad, Body("Visual", "Cylinder", "Pad", Vec3(0, 0, 0), Vec3(2.0f, 0.02f, 2.0f)));
        AddChild(pad, Label("Info", 0.8f));
        return pad;
    }

    static Json Info(const std::string& kind, const std::string& type, int id,
                     const std::map<std::string, std::string>& settings) {
        Json fields{{"Kind", kind}, {"Type", type}, {"Id", id}};
        if (!settings.empty()) {
            fields["Settings"] = settings;
        }
        return fields;
    }

    // An object that stands on its tile: its type's template ("Objects/SmallWood"), whose root stays
    // inactive until the object opens; its model is made when the tile opens.
    static Json EmitInteractable(const MapPlacementSource& placement, int index) {
        // Only names the template; the file is not read here. The name keeps the type even when
        // template= picks another template, and the position is relative to the tile.
        Json object{{"template", MapCompiler::ObjectTemplate(MapCompiler::TemplateName(placement))},
                    {"name", placement.Words[0] + "-" + std::to_string(index)}};
        object["transform"] = Json{{"position", Vec3(placement.Dx, 0, placement.Dz)}};
        return object;
    }

    // A station stands under the map's points, not under its tile, so its position is a map
    // position. With a templates folder it is copied from its type's file; without one it becomes
    // a plain box with a pad.
    Json EmitStation(const MapPlacementSource& placement) const {
        const std::string& type = placement.Words[0];
        int id = 0;
        ParseInt(placement.Words[1], id);
        const std::string name = type + "-" + std::to_string(id);
        const std::string path = std::string(MapCompiler::POINTS) + "/" + name;
        if (!_templates.empty()) {
            return EmitStationFromTemplate(placement, type, id, name, path);
        }
        Json station = Object(name, WorldOf(placement, 0.0f));
        // Hidden, pad and all, until the station container takes the view over and shows it.
        station["active"] = false;
        AddComponent(station, "Game::Scripts::MapObjectInfo", Info("Station", type, id, placement.Settings));
        // The body shows once the station is built.
        Json body = Body("Body", "Box", "Station", Vec3(0, 0.75f, 0), Vec3(1.5f, 1.5f, 1.5f));
        body["active"] = false;
        AddChild(station, std::move(body));
        AddChild(station, EmitPad("Pad", path + "/Pad", Vec3(0, 0.02f, -1.8f)));
        return station;
    }

    // Reads the type's template file, then sets what is particular to this placement: name, paths,
    // id, position and the settings it knows. Errors in the file are reported at the station's
    // line in the map source.
    Json EmitStationFromTemplate(const MapPlacementSource& placement, const std::string& type, int id,
                                 const std::string& name, const std::string& path) const {
        const std::filesystem::path file =
            _templates / (std::string(MapCompiler::POINT_TEMPLATES) + "/" + type + ".json");
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            Fail(_source.File, placement.Line, "no template " + file.string() + " for the station " + type);
        }
        Json source;
        try {
            source = Json::parse(stream);
        } catch (const std::exception& error) {
            Fail(_source.File, placement.Line, file.string() + ": " + error.what());
        }
        // NumberTowers gives the turrets of group 1 the ids TOWER_ID_BASE plus their own, and
        // higher groups larger ones, so a single turret below the base does not meet them.
        if (type == "Turret" && id >= MapCompiler::TOWER_ID_BASE) {
            Fail(_source.File, placement.Line,
                 "a stand-alone turret's id stays below " + std::to_string(MapCompiler::TOWER_ID_BASE) +
                     ": the towers groups' turrets use those ids");
        }
        Json station = MapCompiler::PlaceStation(std::move(source), name, path, id);
        station["transform"]["position"] = WorldOf(placement, 0.0f);
        // tutorial=<id>: the station a tutorial points at.
        if (const auto tutorial = placement.Settings.find("tutorial"); tutorial != placement.Settings.end()) {
            int tutorialId = 0;
            if (!ParseInt(tutorial->second, tutorialId)) {
                Fail(_source.File, placement.Line, "tutorial=<id> takes a whole number");
            }
            // The first component is taken to be the station's view, as in PlaceStation, so a
            // template must list it first.
            Json& view = station["components"][0]["fields"];
            view["_tutorial"] = true;
            view["_tutorialID"] = tutorialId;
        }
        // A soldier shop names the barracks it fills: army=<id of an Army station of this map>.
        if (const auto army = placement.Settings.find("army"); army != placement.Settings.end()) {
            if (!HasStation("Army", army->second)) {
                Fail(_source.File, placement.Line,
                     "no Army station " + army->second + " for the shop's army=");
            }
            station["components"][0]["fields"]["_army"] =
                std::string(MapCompiler::POINTS) + "/Army-" + army->second;
        }
        return station;
    }

    bool HasStation(const std::string& type, const std::string& id) const {
        for (const MapPlacementSource& placement : _source.Placements) {
            if (placement.Kind == "station" && placement.Words[0] == type && placement.Words[1] == id) {
                return true;
            }
        }
        return false;
    }

    // Two wings hinged at the sides of a 3 m opening; the "Open" clip swings them outward.
    static std::string GatesPath(int tile) {
        // The map's field, the tile's list of points and EmitGates all take the path from here. It
        // has to follow the names under which EmitTile nests the gates: the tile, Ground, Gates.
        return std::string(MapCompiler::TILES) + "/" + MapCompiler::TileName(tile) + "/Ground/Gates";
    }

    // Placed on its tile's ground, at the offset from the tile's centre; path is where it lands in the map.
    static Json EmitGates(const MapPlacementSource& placement, const std::string& path) {
        Json gates = Object("Gates", Vec3(placement.Dx, 0.0f, placement.Dz));
        AddComponent(
            gates, "Game::Scripts::EnemiesGates",
            Json{{"_leftGate", path + "/Left"}, {"_rightGate", path + "/Right"}, {"_animation", path}});
        const auto swing = [](const char* wing, float angle) {
            return Json{{"path", wing},
                        {"property", "localEulerAngles"},
                        {"keys", Json::array({Json{{"t", 0.0f}, {"v", Vec3(0, 0, 0)}},
                                              Json{{"t", 1.0f}, {"v", Vec3(0, angle, 0)}}})}};
        };
        Json clip{{"name", "Open"},
                  {"length", 1.0f},
                  {"curves", Json::array({swing("Left", -100.0f), swing("Right", 100.0f)})}};
        AddComponent(
            gates, "Engine::Animation",
            Json{{"_clips", Json::array({clip})}, {"_defaultClip", "Open"}, {"_playAutomatically", false}});
        // The hinge stands at x = -1.5 and the wing, 1.5 wide, is centred 0.75 inwards, so it
        // spans -1.5 to 0 and turns about its outer edge. The right side mirrors this from 0 to
        // 1.5.
        Json left = Object("Left", Vec3(-1.5f, 0, 0));
        AddChild(left, Body("Wing", "Box", "Gate", Vec3(0.75f, 1.0f, 0), Vec3(1.5f, 2.0f, 0.3f)));
        Json right = Object("Right", Vec3(1.5f, 0, 0));
        AddChild(right, Body("Wing", "Box", "Gate", Vec3(-0.75f, 1.0f, 0), Vec3(1.5f, 2.0f, 0.3f)));
        AddChild(gates, std::move(left));
        AddChild(gates, std::move(right));
        return gates;
    }

    // A guard is the camp guard's character template, placed relative to the camp.
    Json EmitGuard(const MapPlacementSource& placement, int index) const {
        // The guard becomes a child of the camp, so the camp's place is subtracted. With the
        // guard's tile at x = 8 and Dx 1, and the camp's tile at 4 and Dx -1, they stand at 9 and
        // 3, and the result is 6. Run must have set _campPlacement before.
        const auto [x, z] = TileCentre(placement.Tile);
        const auto [campX, campZ] = TileCentre(_campPlacement->Tile);
        Json guard{{"template", MapCompiler::GUARD_TEMPLATE}, {"name", "Guard-" + std::to_string(index)}};
        guard["transform"] = Json{{"position", Vec3(x + placement.Dx - campX - _campPlacement->Dx, 0,
                                                    z + placement.Dz - campZ - _campPlacement->Dz)}};
        return guard;
    }

    // The one source of the name, used by EmitRegeneration and by the tile's list of points.
    static std::string RegenerationName(int index) { return "RegenerationArea-" + std::to_string(index); }

    // Placed under its tile, at the offset from the tile's centre.
    static Json EmitRegeneration(const MapPlacementSource& placement, int index) {
        float k = 1.0f;
        float radius = 2.0f;
        if (auto it = placement.Settings.find("k"); it != placement.Settings.end()) {
            ParseFloat(it->second, k);
        }
        if (auto it = placement.Settings.find("radius"); it != placement.Settings.end()) {
            ParseFloat(it->second, radius);
        }
        Json area = Object(RegenerationName(index), Vec3(placement.Dx, 0.0f, placement.Dz));
        area["layer"] = GameLayers::REGENERATION_LAYER;
        AddComponent(area, "Game::Scripts::RegenerationArea", Json{{"_regenerationK", k}});
        AddComponent(area, "Engine::SphereCollider", Json{{"_isTrigger", true}, {"_radius", radius}});
        AddChild(area, Body("Visual", "Cylinder", "Regeneration", Vec3(0, 0.01f, 0),
                            Vec3(radius * 2, 0.01f, radius * 2)));
        return area;
    }

    const MapSource& _source;
    std::filesystem::path _templates;
    const MapPlacementSource* _campPlacement = nullptr;
};

}  // namespace

std::string MapCompiler::TileName(int id) {
    return "Tile-" + std::to_string(id);
}

std::string MapCompiler::TemplateName(const MapPlacementSource& placement) {
    const auto chosen = placement.Settings.find("template");
    return chosen != placement.Settings.end() ? chosen->second : placement.Words[0];
}

std::string MapCompiler::ObjectTemplate(const std::string& type) {
    return std::string(OBJECT_TEMPLATES) + "/" + type;
}

// Emit writes object templates by name without opening them, so a missing file would go unnoticed
// there. This separate check stops at the first object without its file and reports that object's
// line.
void MapCompiler::CheckObjectTemplates(const MapSource& source, const std::filesystem::path& templates) {
    for (const MapPlacementSource& placement : source.Placements) {
        if (placement.Kind != "object") {
            continue;
        }
        const std::string name = ObjectTemplate(TemplateName(placement)) + ".json";
        std::error_code error;
        if (!std::filesystem::is_regular_file(templates / name, error)) {
            Fail(source.File, placement.Line,
                 "no template " + name + " for " + placement.Words[0] + " in " + templates.string());
        }
    }
}

MapSource MapCompiler::Parse(std::string_view text, const std::string& file) {
    return Parser(text, file).Run();
}

Engine::Json MapCompiler::Emit(const MapSource& source, const std::filesystem::path& templates) {
    return Emitter(source, templates).Run();
}

namespace {

// Gathers the paths of the objects below node, written from the template's root without its name:
// a child Body holding Tower gives "Body" and "Body/Tower". The root itself is not in the set.
void CollectPaths(const Json& node, const std::string& path, std::set<std::string>& paths) {
    for (const Json& child : node.value("children", Json::array())) {
        const std::string childPath = path.empty() ? child.value("name", std::string())
                                                   : path + "/" + child.value("name", std::string());
        paths.insert(childPath);
        CollectPaths(child, childPath, paths);
    }
}

// A text naming an object of the template ("Body/Tower", "Body:Engine::Animation", ":Engine::Animation")
// moves below path; any other text stays.
void Relocate(Json& value, const std::set<std::string>& paths, const std::string& path) {
    if (value.is_array()) {
        for (Json& item : value) {
            if (item.is_string()) {
                Relocate(item, paths, path);
            }
        }
        return;
    }
    if (!value.is_string()) {
        return;
    }
    // The part before the first colon names the object. With path P, "Body/Tower" becomes
    // "P/Body/Tower", "Body:Engine::Animation" becomes "P/Body:Engine::Animation", and
    // ":Engine::Animation", which means the root itself, becomes "P:Engine::Animation". Without a
    // colon substr takes the whole text, so a plain word moves only if an object has that path.
    const std::string text = value.get<std::string>();
    const size_t colon = text.find(':');
    const std::string object = text.substr(0, colon);
    if (paths.count(object) != 0) {
        value = path + "/" + text;
    } else if (object.empty() && colon != std::string::npos) {
        value = path + text;
    }
}

// Walks the whole template with the same set and the same path at every depth, because the texts
// are written from the root, not from the object that holds them.
void RelocateComponents(Json& node, const std::set<std::string>& paths, const std::string& path) {
    if (node.contains("components")) {
        for (Json& component : node["components"]) {
            if (component.contains("fields")) {
                for (auto& [key, value] : component["fields"].items()) {
                    // Meshes and materials are named by asset, never by object.
                    if (key != "_mesh" && key != "_material") {
                        Relocate(value, paths, path);
                    }
                }
            }
        }
    }
    if (node.contains("children")) {
        for (Json& child : node["children"]) {
            RelocateComponents(child, paths, path);
        }
    }
}

// The ids of the turrets of a towers group: their template ids counted from the group's base.
void NumberTowers(Json& node, int groupId, bool isRoot) {
    // The root is passed over, as its _id is the group's own, set by PlaceStation. In group 3 a
    // turret with the template id 2 gets 3 * TOWER_ID_BASE + 2; a missing id counts as 0. Ids stay
    // distinct as long as those in the template are below the base.
    if (!isRoot && node.contains("components")) {
        for (Json& component : node["components"]) {
            if (component.value("type", std::string()) == "Game::Scripts::TurretPointView" &&
                component.contains("fields")) {
                Json& fields = component["fields"];
                fields["_id"] = groupId * MapCompiler::TOWER_ID_BASE + fields.value("_id", 0);
            }
        }
    }
    if (node.contains("children")) {
        for (Json& child : node["children"]) {
            NumberTowers(child, groupId, false);
        }
    }
}

}  // namespace

// Makes a template into a station of the map by giving it the name, the id and paths that start at
// the map's root. The path must be the place where the caller hangs the station, with the name as
// its last part. The position is left to the caller.
Engine::Json MapCompiler::PlaceStation(Json station, const std::string& name, const std::string& path,
                                       int id) {
    std::set<std::string> paths;
    CollectPaths(station, "", paths);
    station["name"] = name;
    if (station.contains("components")) {
        RelocateComponents(station, paths, path);
        // The first component must be the station's view; its _type tells a towers group, whose
        // inner turrets need ids of their own.
        Json& view = station["components"][0]["fields"];
        view["_id"] = id;
        if (view.value("_type", 0) == static_cast<int>(PointType::Towers)) {
            NumberTowers(station, id, true);
        }
    }
    return station;
}

}  // namespace Game::Scripts
