/*
 * Feeds short map sources to MapCompiler and checks the JSON it makes or the error it throws.
 * Compile goes from text to JSON in one call, while Parse, CheckObjectTemplates, Emit and
 * PlaceStation are also tried as separate steps. The tests find objects by name and components by
 * type through two small helpers, so most checks do not depend on where a node stands. The error
 * table compiles one faulty source per row and looks for the reason in the message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "tools/lib/MapCompiler.h"

using Engine::Json;
using Game::Scripts::MapCompiler;

namespace {

// Two open tiles side by side, one closed tile north of tile 0 marked last, a tree on tile 1.
const char* SMALL_MAP = R"(
# a comment line
region 7
cell 2
ground
  2 .
  0 1
end
tile 0 open
tile 1 open
tile 2 Wood 5 Stone 3 last   # the gates open with it
spawn 0 1 0
object 1 0.5 -0.5 SmallWood
station 2 0 0 Towers 4 hp=3
)";

// Returns the first child of that name as a reference into the given JSON, so the map has to
// outlive the result. The object needs a children array. A missing child throws, which fails the
// test with the name that was sought.
const Json& Child(const Json& object, const std::string& name) {
    for (const Json& child : object["children"]) {
        if (child["name"] == name) {
            return child;
        }
    }
    throw std::runtime_error("no child " + name);
}

// Works like Child, but for the components array and the type. Where an object has two components
// of one type, the first is returned.
const Json& ComponentOf(const Json& object, const std::string& type) {
    for (const Json& component : object["components"]) {
        if (component["type"] == type) {
            return component;
        }
    }
    throw std::runtime_error("no component " + type);
}

}  // namespace

TEST(MapCompilerTest, TilesAreWrittenInIdOrderWithTheirRecordsAndPlaces) {
    const Json map = MapCompiler::Compile(SMALL_MAP, "small.map");
    EXPECT_EQ(map["name"], "loc-7");
    EXPECT_EQ(ComponentOf(map, "Game::Scripts::MapView")["fields"]["_playerSpawnPoint"], "SpawnPoint");

    // Tile 2 is the first one met in the ground block, since its row is written on top. It still
    // has to come out last.
    const Json& tiles = Child(map, "Tiles")["children"];
    ASSERT_EQ(tiles.size(), 3u);
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(tiles[id]["name"], "Tile-" + std::to_string(id)) << "hierarchy order must be id order";
        EXPECT_EQ(ComponentOf(tiles[id], "Game::Scripts::BaseTile")["fields"]["_data"]["Id"], id);
    }
    const Json& closed = ComponentOf(tiles[2], "Game::Scripts::BaseTile")["fields"];
    EXPECT_EQ(closed["_data"]["Opened"], false);
    EXPECT_EQ(closed["_data"]["IsLast"], true);
    // The costs keep the order of the tile line, Wood before Stone, and each resource name has
    // become a number.
    EXPECT_EQ(closed["_data"]["Cost"],
              Json::parse(R"([{"Resource":101,"Amount":5},{"Resource":102,"Amount":3}])"));
    // Paths start below the map's root, so the map's own name is not part of them.
    EXPECT_EQ(closed["_interactiveView"], "Tiles/Tile-2/Pad");
    EXPECT_EQ(ComponentOf(tiles[0], "Game::Scripts::BaseTile")["fields"]["_data"]["Opened"], true);

    // The grid's centre is the origin: columns run east, rows south; a cell is 2 m.
    EXPECT_EQ(tiles[0]["transform"]["position"], Json::parse("[-1.0, 0.0, -1.0]"));
    // With two columns and two rows, tile 1 lies in column 1 of the lower row, which gives x = (1
    // - 0.5) * 2 = 1 and z = (0.5 - 1) * 2 = -1.
    EXPECT_EQ(tiles[1]["transform"]["position"], Json::parse("[1.0, 0.0, -1.0]"));
    EXPECT_EQ(tiles[2]["transform"]["position"], Json::parse("[-1.0, 0.0, 1.0]"));
    // The spawn line gives an offset from a tile's centre, but the point is written in map
    // coordinates. Tile 0 at (-1, -1) plus (1, 0) makes (0, -1).
    EXPECT_EQ(Child(map, "SpawnPoint")["transform"]["position"], Json::parse("[0.0, 0.0, -1.0]"));
}

TEST(MapCompilerTest, ObjectsStandUnderTheirTileAndStationsCarryTypeIdAndSettings) {
    const Json map = MapCompiler::Compile(SMALL_MAP, "small.map");
    const Json& tile = Child(Child(map, "Tiles"), "Tile-1");
    // Unlike the spawn point, an object is a child of its tile and keeps the offset from the
    // source as its local position. In map coordinates this one stands at (1.5, -1.5).
    const Json& objects = Child(Child(tile, "Ground"), "Objects")["children"];
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["template"], "Objects/SmallWood") << "an object is its type's template";
    EXPECT_EQ(objects[0]["name"], "SmallWood-0");
    EXPECT_EQ(objects[0]["transform"], Json::parse(R"({"position": [0.5, 0.0, -0.5]})"))
        << "only the position is set, so the template's own active flag, rotation and scale hold";
    EXPECT_FALSE(objects[0].contains("active"));
    EXPECT_EQ(ComponentOf(tile, "Game::Scripts::BaseTile")["fields"]["_interactableObjects"],
              Json::parse(R"(["Tiles/Tile-1/Ground/Objects/SmallWood-0"])"));

    // Stations stand under Points and not under their tile, and are named by type and id.
    const Json& station = Child(Child(map, "Points"), "Towers-4");
    const Json& info = ComponentOf(station, "Game::Scripts::MapObjectInfo")["fields"];
    EXPECT_EQ(info["Type"], "Towers");
    EXPECT_EQ(info["Id"], 4);
    // Settings stay text, so the value is the string 3 and not a number.
    EXPECT_EQ(info["Settings"]["hp"], "3");
}

// The edge walls cover every cell of the grid and its outer ring that has no ground, and no ground cell.
TEST(MapCompilerTest, EdgeWallsCoverEveryCellWithoutGroundAndTheRingAroundTheGrid) {
    const Json map = MapCompiler::Compile(SMALL_MAP, "small.map");
    const Json& edge = Child(map, "Edge");
    EXPECT_FALSE(edge.contains("layer")) << "the default layer, where characters collide";
    // Cells of the 2 m grid "2 ." / "0 1" and its ring: column and row from -1 to 2, centres in metres.
    const auto centre = [](int column, int row) {
        // The same placement as for tiles, carried on past the grid. Cell (0, 0) has its centre at
        // (-1, 1), and the ring cell (-1, 2) at (-3, -3).
        return std::pair<float, float>{(static_cast<float>(column) - 0.5f) * 2.0f,
                                       (0.5f - static_cast<float>(row)) * 2.0f};
    };
    // Counts the walls whose box holds the cell's centre. An exact count is compared below, so two
    // walls over one cell fail as much as a gap does.
    const auto wallsOver = [&](int column, int row) {
        const auto [x, z] = centre(column, row);
        int count = 0;
        for (const Json& component : edge["components"]) {
            EXPECT_EQ(component["type"], "Engine::BoxCollider");
            EXPECT_FALSE(component["fields"].contains("_isTrigger")) << "the walls are solid";
            const Json& fields = component["fields"];
            const float cx = fields["_center"][0].get<float>();
            const float cz = fields["_center"][2].get<float>();
            const float halfX = fields["_size"][0].get<float>() / 2.0f;
            const float halfZ = fields["_size"][2].get<float>() / 2.0f;
            count += std::abs(x - cx) < halfX && std::abs(z - cz) < halfZ ? 1 : 0;
        }
        return count;
    };
    // Indexed by row and then column, with the top line of the ground block as row 0. Only its
    // second cell has no ground.
    const bool ground[2][2] = {{true, false}, {true, true}};
    for (int row = -1; row <= 2; ++row) {
        for (int column = -1; column <= 2; ++column) {
            const bool inGrid = row >= 0 && row < 2 && column >= 0 && column < 2;
            // The grid test comes first, so the ring's indices of -1 and 2 are not used to read
            // the array.
            const bool hasGround = inGrid && ground[row][column];
            EXPECT_EQ(wallsOver(column, row), hasGround ? 0 : 1) << "cell " << column << ", " << row;
        }
    }
    // Of the 16 cells 3 have ground, which leaves 13 to cover. One box for each would make 13, so
    // the bound fails unless cells are merged.
    EXPECT_LT(edge["components"].size(), 12u) << "runs of free cells share a wall";
}

TEST(MapCompilerTest, EveryPlacedObjectNeedsItsTemplate) {
    const std::filesystem::path templates = std::filesystem::path(FRONTIER_SOURCE_DIR) / "data" / "templates";
    EXPECT_NO_THROW(MapCompiler::CheckObjectTemplates(MapCompiler::Parse(SMALL_MAP, "small.map"), templates));

    // Both object types pass the parser, so the absent template can only come out in the check
    // that follows. The NPC line is the eighth of the source, and the error has to name that line
    // and not the valid object before it.
    const auto source = MapCompiler::Parse(
        "region 1\nground\n0\nend\ntile 0 open\nspawn 0 0 0\nobject 0 0 0 SmallWood\nobject 0 1 0 NPC\n",
        "npc.map");
    try {
        MapCompiler::CheckObjectTemplates(source, templates);
        FAIL() << "an object without a template passed";
    } catch (const Engine::DataError& error) {
        // Searching backwards from position 0 can match only at the start of the text, so this is
        // a test for a prefix.
        EXPECT_EQ(std::string(error.what()).rfind("npc.map:8: no template Objects/NPC.json", 0), 0u)
            << error.what();
    }
}

// One faulty source and the reason it has to be refused for. Name becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores. A message that includes the
// file and line also pins the line reported, while one without them pins only the reason.
struct BadMapCase {
    const char* Name;
    const char* Source;
    const char* Message;  // expected in the error, after "bad.map:<line>: "
};

class MapCompilerErrorTest : public testing::TestWithParam<BadMapCase> {};

TEST_P(MapCompilerErrorTest, ReportsFileLineAndReason) {
    try {
        // Another type of exception is not caught here and fails the test too, so bad input has to
        // come out as a DataError.
        MapCompiler::Compile(GetParam().Source, "bad.map");
        FAIL() << "compiled a bad source";
    } catch (const Engine::DataError& error) {
        const std::string text = error.what();
        // The file name has to lead even when the fault is something absent, such as a source with
        // no region line.
        EXPECT_EQ(text.rfind("bad.map:", 0), 0u) << text;
        EXPECT_NE(text.find(GetParam().Message), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, MapCompilerErrorTest,
    testing::Values(
        BadMapCase{"IdGap", "region 1\nground\n0 2\nend\ntile 0 open\ntile 2 Wood 1\nspawn 0 0 0\n",
                   "without gaps"},
        BadMapCase{"TileTwiceInGround", "region 1\nground\n0 0\nend\ntile 0 open\nspawn 0 0 0\n",
                   "bad.map:3: tile 0 is in the ground twice"},
        BadMapCase{"GroundTileWithoutLine", "region 1\nground\n0 1\nend\ntile 0 open\nspawn 0 0 0\n",
                   "bad.map:3: tile 1 is in the ground but has no tile line"},
        BadMapCase{"LineWithoutGround", "region 1\nground\n0\nend\ntile 0 open\ntile 1 Wood 2\nspawn 0 0 0\n",
                   "tile 1 is described but not in the ground"},
        BadMapCase{"OpenWithCost", "region 1\nground\n0\nend\ntile 0 open Wood 3\n",
                   "bad.map:5: tile 0 is either open"},
        BadMapCase{"NeitherOpenNorCost", "region 1\nground\n0\nend\ntile 0 last\n",
                   "bad.map:5: tile 0 is either open"},
        BadMapCase{"UnknownResource", "region 1\nground\n0\nend\ntile 0 Gold 3\n",
                   "unknown resource \"Gold\""},
        BadMapCase{"ResourceAsNumber", "region 1\nground\n0\nend\ntile 0 101 3\n",
                   "unknown resource \"101\""},
        BadMapCase{"ZeroAmount", "region 1\nground\n0\nend\ntile 0 Wood 0\n", "above 0"},
        BadMapCase{"UnknownLine", "region 1\nforest 3\n", "bad.map:2: unknown line \"forest\""},
        BadMapCase{"NoSpawn", "region 1\nground\n0\nend\ntile 0 open\n", "exactly one spawn point"},
        BadMapCase{"TwoSpawns", "region 1\nground\n0\nend\ntile 0 open\nspawn 0 0 0\nspawn 0 1 0\n",
                   "exactly one spawn point"},
        BadMapCase{"PlacementOnMissingTile", "region 1\nground\n0\nend\ntile 0 open\nspawn 3 0 0\n",
                   "bad.map:6: no tile 3"},
        BadMapCase{"UnknownObjectType", "region 1\nground\n0\nend\ntile 0 open\nobject 0 0 0 Oak\n",
                   "bad.map:6: object <tile>"},
        BadMapCase{"ObjectWithSettings",
                   "region 1\nground\n0\nend\ntile 0 open\nobject 0 0 0 SmallWood hp=3\n",
                   "bad.map:6: object takes only template=<name>"},
        BadMapCase{"ObjectTemplateOutsideTheFolder",
                   "region 1\nground\n0\nend\ntile 0 open\nobject 0 0 0 NPC template=../Units/Player\n",
                   "bad.map:6: object takes only template=<name>"},
        BadMapCase{"StationWithoutId", "region 1\nground\n0\nend\ntile 0 open\nstation 0 0 0 Towers\n",
                   "bad.map:6: station <tile>"},
        BadMapCase{"GuardWithoutCamp", "region 1\nground\n0\nend\ntile 0 open\nspawn 0 0 0\nguard 0 0 0\n",
                   "guards stand in a camp"},
        BadMapCase{"NoRegion", "ground\n0\nend\ntile 0 open\nspawn 0 0 0\n", "no \"region\" line"},
        BadMapCase{"UnclosedGround", "region 1\nground\n0\n", "has no \"end\""},
        // Refused before the tile list is sized by the id: such an id took gigabytes before it failed.
        BadMapCase{"TileIdFarBeyondTheTiles", "region 1\nground\n0\nend\ntile 150000000 open\n",
                   "bad.map:5: tile id 150000000 leaves a gap"},
        BadMapCase{"GroundIdFarBeyondTheTiles", "region 1\nground\n0 2147483647\nend\n",
                   "bad.map:3: tile id 2147483647 leaves a gap"}),
    [](const testing::TestParamInfo<BadMapCase>& info) { return std::string(info.param.Name); });

namespace {

// A station template placed in the map: references move below the station's path, asset names and clip
// curve paths stay, the view takes the map's id and a towers group numbers its turrets from its own base.
TEST(MapCompilerStationTest, APlacedStationTemplateKeepsItsReferencesInsideTheStation) {
    // The names are chosen to collide. The root and one of its children are both called Towers,
    // and Body is a child, a material and a curve path at once. A rewrite that went by the text
    // alone would change values that have to stay.
    const Json source = Json::parse(R"({
        "name": "Towers",
        "components": [
            {"type": "Game::Scripts::TowersPointView",
             "fields": {"_type": 18, "_id": 0, "_body": "Body", "_animation": ":Engine::Animation",
                        "_towers": ["Towers/Tower-1:Game::Scripts::TurretPointView"], "_price": 3}},
            {"type": "Engine::Animation",
             "fields": {"_clips": [{"name": "Spawn", "curves": [{"path": "Body"}]}]}}],
        "children": [
            {"name": "Body", "components": [{"type": "Engine::MeshRenderer",
                                             "fields": {"_mesh": "Box", "_material": "Body"}}]},
            {"name": "Towers", "children": [
                {"name": "Tower-1", "components": [{"type": "Game::Scripts::TurretPointView",
                                                    "fields": {"_type": 15, "_id": 2, "_body": "Towers/Tower-1/Body"}}],
                 "children": [{"name": "Body"}]}]}]})");
    // The arguments after the template are the new name, the path of the station in the map and
    // its id. The path goes in front of the references, and the id replaces the one in the view.
    const Json placed = MapCompiler::PlaceStation(source, "Towers-3", "Points/Towers-3", 3);
    EXPECT_EQ(placed["name"], "Towers-3");
    const Json& view = placed["components"][0]["fields"];
    EXPECT_EQ(view["_id"], 3);
    EXPECT_EQ(view["_body"], "Points/Towers-3/Body");
    // The reference had nothing before its colon, which means the template's root, so it becomes
    // the station's path with no slash added.
    EXPECT_EQ(view["_animation"], "Points/Towers-3:Engine::Animation");
    // References inside arrays are moved too. The first Towers of the old path is the child and
    // not the root, so it stays in the result.
    EXPECT_EQ(view["_towers"][0], "Points/Towers-3/Towers/Tower-1:Game::Scripts::TurretPointView");
    EXPECT_EQ(view["_price"], 3);
    EXPECT_EQ(placed["components"][1]["fields"]["_clips"][0]["curves"][0]["path"], "Body")
        << "a clip's curve path is relative to its animation, no reference";
    EXPECT_EQ(placed["children"][0]["components"][0]["fields"]["_material"], "Body") << "an asset name";
    const Json& tower = placed["children"][1]["children"][0]["components"][0]["fields"];
    // The turret's own id of 2 is kept as an offset from the group's base. Groups with different
    // ids so get separate turret ids, as long as the offsets stay below TOWER_ID_BASE.
    EXPECT_EQ(tower["_id"], 3 * MapCompiler::TOWER_ID_BASE + 2);
    // The turret's reference was already written from the template's root, so it gets the same
    // prefix as one at the top level, however deep the turret stands.
    EXPECT_EQ(tower["_body"], "Points/Towers-3/Towers/Tower-1/Body");
}

// A group's turrets get ids worked out from the group's id, so a single turret with a high id
// could share one with them.
TEST(MapCompilerStationTest, AStandAloneTurretMayNotTakeATowersGroupsId) {
    const std::string map = R"(
region 1
ground
  0
end
tile 0 open
spawn 0 0 0
station 0 0 0 Turret 1000
)";
    const auto parsed = MapCompiler::Parse(map, "turret.map");
    // Parsing is done before this line, outside the expectation, so the source has to be valid as
    // text and the refusal has to come from Emit.
    EXPECT_THROW(MapCompiler::Emit(parsed, FRONTIER_SOURCE_DIR "/data/templates"), Engine::DataError);
}

}  // namespace
