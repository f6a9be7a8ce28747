/*
 * Pins down how the engine turns structs into JSON and back, and how enum values get their names.
 * The test structs list their members in Fields, and the reader and writer work from that list, so
 * each test fills a struct, writes or reads text and compares the result. Bad input has to surface
 * as a DataError, whether the text is malformed, has the wrong shape or holds a number too large
 * for its field. The enum tests use the same registered names, but JSON itself carries enums as
 * integers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"

namespace JsonTestTypes {

enum class Kind { None = 0, Wood = 1, Stone = 2 };
FRONTIER_ENUM(Kind, {Kind::None, "None"}, {Kind::Wood, "Wood"}, {Kind::Stone, "Stone"})

enum class Mask { None = 0, A = 1, B = 2, C = 4 };
// The named values are single bits, so that a combined value can be split back into names.
FRONTIER_FLAGS_ENUM(Mask, {Mask::None, "None"}, {Mask::A, "A"}, {Mask::B, "B"}, {Mask::C, "C"})

struct Cost {
    Kind Resource = Kind::None;
    int Amount = 0;
    // The order of this tuple is the order of the keys in the written text.
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Cost, Resource), FRONTIER_FIELD(Cost, Amount)};
    }
};

struct Tile {
    int Id = 7;
    float Speed = 0.1f;
    std::string Name = "tile";
    std::vector<Cost> Costs;
    // Counts the calls of the hook below. It is left out of Fields, so it is neither written nor
    // read, and the expected JSON has no such key.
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
    // Stone has the value 2, so the expected text holds "Resource":2 and not the name.
    tile.Costs.push_back({Kind::Stone, 12});
    EXPECT_EQ(Engine::ToJsonText(tile),
              R"({"Id":7,"Speed":0.1,"Name":"tile","Costs":[{"Resource":2,"Amount":12}]})");
}

TEST(JsonTest, AbsentKeysKeepConstructorValues) {
    Tile tile;
    // Id and Speed are absent here, and so is Resource inside the list element. A new Cost is
    // therefore default constructed before its present keys are read.
    Engine::FromJsonText(R"({"Name":"x","Costs":[{"Amount":3}]})", tile);
    EXPECT_EQ(tile.Id, 7);
    EXPECT_EQ(tile.Name, "x");
    ASSERT_EQ(tile.Costs.size(), 1u);
    EXPECT_EQ(tile.Costs[0].Resource, Kind::None);
    EXPECT_EQ(tile.Costs[0].Amount, 3);
    // The hook runs once for the whole load, even though most of the keys were absent.
    EXPECT_EQ(tile.loads, 1);
}

TEST(JsonTest, WrongShapeThrowsDataErrorNamingTheField) {
    Tile tile;
    try {
        Engine::FromJsonText(R"({"Id":"seven"})", tile);
        FAIL() << "no error";
    } catch (const Engine::DataError& error) {
        // Only the field's name is looked for, so the rest of the message may be reworded freely.
        EXPECT_NE(std::string(error.what()).find("Id"), std::string::npos);
    }
    EXPECT_THROW(Engine::FromJsonText("{not json", tile), Engine::DataError);
}

// One field for each kind of target the range check has to treat differently: signed, unsigned,
// wide, floating and enum.
struct Numbers {
    int Int = 0;
    unsigned char Byte = 0;
    long long Long = 0;
    float Float = 0;
    Kind Resource = Kind::None;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Numbers, Int), FRONTIER_FIELD(Numbers, Byte),
                          FRONTIER_FIELD(Numbers, Long), FRONTIER_FIELD(Numbers, Float),
                          FRONTIER_FIELD(Numbers, Resource)};
    }
};

struct RangeCase {
    const char* Name;
    const char* Text;
    bool Reads;
};

class JsonRangeTest : public testing::TestWithParam<RangeCase> {};

// A number that does not fit its field is an error naming the field, never a wrapped integer, an infinity
// or a conversion the language leaves undefined.
TEST_P(JsonRangeTest, ANumberReadsOnlyIntoAFieldItFits) {
    Numbers numbers;
    // Rows that fit only have to be accepted; the value read is not compared.
    if (GetParam().Reads) {
        EXPECT_NO_THROW(Engine::FromJsonText(GetParam().Text, numbers));
        return;
    }
    try {
        Engine::FromJsonText(GetParam().Text, numbers);
        FAIL() << "read " << GetParam().Text;
    } catch (const Engine::DataError& error) {
        EXPECT_NE(std::string(error.what()).find("does not fit"), std::string::npos) << error.what();
    }
}

// The rows sit on both sides of each limit. 9223372036854775808.0 is two to the sixty-third, one
// more than the largest long long. The float limit follows rounding: the midpoint between the
// largest float and the next power of two is about 3.40282357e38, so 3.4028235e38 rounds down to
// the largest float while 3.4028236e38 would round to infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRangeTest,
    testing::Values(RangeCase{"IntAtItsLimits", R"({"Int":-2147483648,"Long":9223372036854775807})", true},
                    RangeCase{"WholeFloatAsInt", R"({"Int":3.0,"Long":-9.2e18})", true},
                    RangeCase{"IntBeyondInt", R"({"Int":1000000000000})", false},
                    RangeCase{"IntBelowInt", R"({"Int":-2147483649})", false},
                    RangeCase{"FloatBeyondLongLong", R"({"Long":1e21})", false},
                    RangeCase{"FloatAtTwoToTheSixtyThree", R"({"Long":9223372036854775808.0})", false},
                    RangeCase{"UnsignedBeyondLongLong", R"({"Long":18446744073709551615})", false},
                    RangeCase{"NegativeIntoUnsigned", R"({"Byte":-1})", false},
                    RangeCase{"ByteBeyondByte", R"({"Byte":256.0})", false},
                    RangeCase{"EnumBeyondItsType", R"({"Resource":1e12})", false},
                    RangeCase{"FloatAtItsLimit", R"({"Float":3.4028235e38})", true},
                    RangeCase{"FloatJustBeyondFloat", R"({"Float":3.4028236e38})", false},
                    RangeCase{"FloatBeyondFloat", R"({"Float":1e39})", false},
                    RangeCase{"FloatFarBeyondFloat", R"({"Float":-1e308})", false}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.Name); });

// A double ends near 1.8e308, so 1e400 fails even in ParseJsonText, where no field is there to set
// a range.
TEST(JsonTest, ANumberBeyondADoubleIsNotJson) {
    Numbers numbers;
    EXPECT_THROW(Engine::FromJsonText(R"({"Float":1e400})", numbers), Engine::DataError);
    EXPECT_THROW(Engine::ParseJsonText("[-1e400]"), Engine::DataError);
}

// JSON has no infinity or NaN, so the writer substitutes finite numbers: infinity becomes the
// largest float and NaN becomes 0. A null in the text would not read back into a float field.
TEST(JsonTest, WhatIsWrittenCanBeReadBackEvenWhenPlayOverflowed) {
    Numbers numbers;
    numbers.Float = std::numeric_limits<float>::infinity();
    const std::string text = Engine::ToJsonText(numbers);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    Numbers read;
    EXPECT_NO_THROW(Engine::FromJsonText(text, read));
    EXPECT_EQ(read.Float, std::numeric_limits<float>::max());
    numbers.Float = std::numeric_limits<float>::quiet_NaN();
    Engine::FromJsonText(Engine::ToJsonText(numbers), read);
    EXPECT_EQ(read.Float, 0.0f);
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
    // A failed parse leaves the variable alone, so it still holds the 42 from the parse before.
    EXPECT_EQ(static_cast<int>(kind), 42);
}

// 5 is 1 + 4 and gives "A, C". Parsing takes either separator: "A|B" is 1 + 2 = 3 and "B, C" is 2
// + 4 = 6.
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
    // The constructor takes w first, but the text lists x, y, z, w, so these arguments come out as
    // [0.5,-0.5,0.5,0.5].
    placement.Rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);  // w, x, y, z
    placement.Cell = {3, -4};
    const std::string text = Engine::ToJsonText(placement);
    EXPECT_EQ(text, R"({"Position":[1.5,-2.0,0.1],"Rotation":[0.5,-0.5,0.5,0.5],"Cell":[3,-4]})");
    Placement read;
    Engine::FromJsonText(text, read);
    EXPECT_EQ(read.Position, placement.Position);
    EXPECT_EQ(read.Rotation, placement.Rotation);
    EXPECT_EQ(read.Cell, placement.Cell);
    // An array shorter than the vector is an error; the missing component is not filled in.
    EXPECT_THROW(Engine::FromJsonText(R"({"Position":[1,2]})", read), Engine::DataError);
}

}  // namespace
