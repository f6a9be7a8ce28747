#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"

namespace JsonTestTypes {

enum class Kind { None = 0, Wood = 1, Stone = 2 };
FRONTIER_ENUM(Kind, {Kind::None, "None"}, {Kind::Wood, "Wood"}, {Kind::Stone, "Stone"})

enum class Mask { None = 0, A = 1, B = 2, C = 4 };
FRONTIER_FLAGS_ENUM(Mask, {Mask::None, "None"}, {Mask::A, "A"}, {Mask::B, "B"}, {Mask::C, "C"})

struct Cost {
    Kind Resource = Kind::None;
    int Amount = 0;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Cost, Resource), FRONTIER_FIELD(Cost, Amount)};
    }
};

struct Tile {
    int Id = 7;
    float Speed = 0.1f;
    std::string Name = "tile";
    std::vector<Cost> Costs;
    int loads = 0;
    void OnAfterDeserialize() { ++loads; }
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Tile, Id), FRONTIER_FIELD(Tile, Speed), FRONTIER_FIELD(Tile, Name),
                          FRONTIER_FIELD(Tile, Costs)};
    }
};

}  // namespace JsonTestTypes

namespace {

using namespace JsonTestTypes;

TEST(JsonTest, WritesFieldsInDeclarationOrderWithEnumsAsIntegers) {
    Tile tile;
    tile.Costs.push_back({Kind::Stone, 12});
    EXPECT_EQ(Engine::ToJsonText(tile),
              R"({"Id":7,"Speed":0.1,"Name":"tile","Costs":[{"Resource":2,"Amount":12}]})");
}

TEST(JsonTest, AbsentKeysKeepConstructorValues) {
    Tile tile;
    Engine::FromJsonText(R"({"Name":"x","Costs":[{"Amount":3}]})", tile);
    EXPECT_EQ(tile.Id, 7);
    EXPECT_EQ(tile.Name, "x");
    ASSERT_EQ(tile.Costs.size(), 1u);
    EXPECT_EQ(tile.Costs[0].Resource, Kind::None);
    EXPECT_EQ(tile.Costs[0].Amount, 3);
    EXPECT_EQ(tile.loads, 1);
}

TEST(JsonTest, WrongShapeThrowsDataErrorNamingTheField) {
    Tile tile;
    try {
        Engine::FromJsonText(R"({"Id":"seven"})", tile);
        FAIL() << "no error";
    } catch (const Engine::DataError& error) {
        EXPECT_NE(std::string(error.what()).find("Id"), std::string::npos);
    }
    EXPECT_THROW(Engine::FromJsonText("{not json", tile), Engine::DataError);
}

TEST(EnumNamesTest, NamesParseAndKeepUnknownValues) {
    EXPECT_EQ(Engine::EnumName(Kind::Stone), "Stone");
    EXPECT_EQ(Engine::EnumName(static_cast<Kind>(42)), "42");
    Kind kind = Kind::None;
    EXPECT_TRUE(Engine::EnumParse("Wood", kind));
    EXPECT_EQ(kind, Kind::Wood);
    EXPECT_TRUE(Engine::EnumParse("42", kind));
    EXPECT_EQ(static_cast<int>(kind), 42);
    EXPECT_FALSE(Engine::EnumParse("Gold", kind));
    EXPECT_EQ(static_cast<int>(kind), 42);
}

TEST(EnumNamesTest, FlagsCombine) {
    EXPECT_EQ(Engine::EnumName(static_cast<Mask>(5)), "A, C");
    Mask mask = Mask::None;
    EXPECT_TRUE(Engine::EnumParse("A|B", mask));
    EXPECT_EQ(static_cast<int>(mask), 3);
    EXPECT_TRUE(Engine::EnumParse("B, C", mask));
    EXPECT_EQ(static_cast<int>(mask), 6);
}

}  // namespace

namespace {

struct Placement {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::ivec2 Cell{0};
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Placement, Position), FRONTIER_FIELD(Placement, Rotation),
                          FRONTIER_FIELD(Placement, Cell)};
    }
};

TEST(JsonTest, VectorsAndQuaternionsAreArraysOfTheirComponents) {
    Placement placement;
    placement.Position = {1.5f, -2.0f, 0.1f};
    placement.Rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);  // w, x, y, z
    placement.Cell = {3, -4};
    const std::string text = Engine::ToJsonText(placement);
    EXPECT_EQ(text, R"({"Position":[1.5,-2.0,0.1],"Rotation":[0.5,-0.5,0.5,0.5],"Cell":[3,-4]})");
    Placement read;
    Engine::FromJsonText(text, read);
    EXPECT_EQ(read.Position, placement.Position);
    EXPECT_EQ(read.Rotation, placement.Rotation);
    EXPECT_EQ(read.Cell, placement.Cell);
    EXPECT_THROW(Engine::FromJsonText(R"({"Position":[1,2]})", read), Engine::DataError);
}

}  // namespace
