/*
 * Feeds small region maps, written as text, to the finish check and compares its error with the
 * expected one. Verdict joins the steps: it parses the text, runs the check against a balance and
 * turns a thrown DataError into a string, so a test is one comparison. The table asks whether
 * closed tiles can be paid for in the order they open; the tests after it cover the camp, the
 * level flag and changed balance records. The balance is read from the data folder, so edits there
 * can change these results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Json.h"
#include "game/core/balance/GameBalance.h"
#include "tools/lib/MapCompiler.h"
#include "tools/lib/RegionFinishCheck.h"

using Game::Scripts::GameBalance;
using Game::Scripts::MapCompiler;
using Game::Scripts::RegionFinishCheck;

namespace {

const GameBalance& ShippedBalance() {
    // A function-local static is built on the first call, so the data files are read once per run.
    // Tests that need other values change a copy.
    static const GameBalance balance =
        RegionFinishCheck::ReadBalance(std::filesystem::path(FRONTIER_SOURCE_DIR) / "data" / "balance");
    return balance;
}

// The check's verdict on a source: "" when the region can be finished, else the error's text.
std::string Verdict(const std::string& text, const GameBalance& balance = ShippedBalance()) {
    try {
        // The name given to the parser is what the errors start with, as in "region.map:7:".
        // Parsing stands inside the try too, so a DataError from a malformed fixture comes back as
        // text.
        RegionFinishCheck::Run(MapCompiler::Parse(text, "region.map"), balance);
        return "";
    } catch (const Engine::DataError& error) {
        return error.what();
    }
}

// The road out of every fixture: a camp on tile 0 and the flag next to it.
const std::string ROAD = "camp 0 0 0\nguard 0 1 0\nstation 0 0 1 NextLevel 1\nspawn 0 0 0\n";

struct RegionCase {
    const char* Name;
    std::string Source;
    const char* Error;  // the whole error, or "" for a region that can be finished
};

class RegionFinishCheckTest : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionFinishCheckTest, RefusesTheFirstTileThatCannotBePaid) {
    // ROAD goes after the source, so that the line numbers in the expected errors count from the
    // source's own first line.
    EXPECT_EQ(Verdict(GetParam().Source + ROAD), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RegionFinishCheckTest,
    testing::Values(
        // Line 7 is tile 2's line in each row below.
        RegionCase{"IronOnAnEarlierTile",
                   "region 1\nground\n0 1 2\nend\ntile 0 open\ntile 1 Wood 5\ntile 2 Wood 5 Iron 3\n"
                   "object 0 0 0 SmallWood\nobject 1 0 0 MiddleIron\n",
                   ""},
        RegionCase{"IronOnlyOnALaterTile",
                   "region 1\nground\n0 1 2 3\nend\ntile 0 open\ntile 1 Wood 5\ntile 2 Wood 5 Iron 3\n"
                   "tile 3 Wood 5\nobject 0 0 0 SmallWood\nobject 3 0 0 SmallIron\n",
                   "region.map:7: tile 2 cannot be paid: its cost needs Iron, which no tile opened before it "
                   "yields"},
        RegionCase{"IronOnlyOnTheTileThatCostsIt",
                   "region 1\nground\n0 1 2\nend\ntile 0 open\ntile 1 Wood 5\ntile 2 Wood 5 Iron 3 Skins 1\n"
                   "object 0 0 0 SmallWood\nobject 2 0 0 BigIron\n",
                   "region.map:7: tile 2 cannot be paid: its cost needs Iron, Skins, which no tile opened "
                   "before it yields"},
        // Tile 2 lies between 0 and 1, so tile 1 can only follow it, though its id comes first.
        RegionCase{"OpensInTheOrderOfTheGroundNotOfTheIds",
                   "region 1\nground\n0 2 1\nend\ntile 0 open\ntile 1 Iron 3\ntile 2 Wood 5\n"
                   "object 0 0 0 SmallWood\nobject 2 0 0 SmallIron\n",
                   ""},
        RegionCase{"ACornerDoesNotUnlock",
                   "region 1\nground\n0 .\n. 1\nend\ntile 0 open\ntile 1 Wood 5\nobject 0 0 0 SmallWood\n",
                   "region.map:7: tile 1 never opens: no tile next to it opens"},
        RegionCase{
            "BehindATileThatCannotBePaidTheFirstRefusedIsThatTile",
            "region 1\nground\n0 1 2\nend\ntile 0 open\ntile 1 Stone 5\ntile 2 Wood 5\n"
            "object 0 0 0 SmallWood\n",
            "region.map:6: tile 1 cannot be paid: its cost needs Stone, which no tile opened before it "
            "yields"},
        // Enemies drop coins, but nothing in the map makes them certain.
        RegionCase{"EnemiesCoinsDoNotCount",
                   "region 1\nground\n0 1\nend\ntile 0 open\ntile 1 Soft 5\nobject 0 0 0 DayEnemy\n",
                   "region.map:6: tile 1 cannot be paid: its cost needs Soft, which no tile opened before it "
                   "yields"},
        RegionCase{"FishingSpotsGiveFishAndCreaturesSkins",
                   "region 1\nground\n0 1\nend\ntile 0 open\ntile 1 Fish 3 Skins 2\nobject 0 0 0 Fish\n"
                   "object 0 1 0 NeutralMob\n",
                   ""},
        RegionCase{"StonesGiveStone",
                   "region 1\nground\n0 1\nend\ntile 0 open\ntile 1 Stone 3\nobject 0 0 0 BigStone\n", ""}),
    [](const testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.Name); });

// The level flag ends the region: it stands in a region with a camp, and its price must be payable.
TEST(RegionFinishCheckRoadTest, TheRegionNeedsACampAndAFlagItCanPayFor) {
    const std::string tiles = "region 1\nground\n0\nend\ntile 0 open\nspawn 0 0 0\nobject 0 0 0 SmallWood\n";
    const std::string refused =
        "region.map: the region cannot be finished: it needs a camp, whose last guard builds the level flag, "
        "and a NextLevel station";
    EXPECT_EQ(Verdict(tiles + "camp 0 0 0\n"), refused);
    EXPECT_EQ(Verdict(tiles + "station 0 0 1 NextLevel 1\n"), refused);
    EXPECT_EQ(Verdict(tiles + "camp 0 0 0\nstation 0 0 1 NextLevel 1\n"), "");

    GameBalance ironFlag = ShippedBalance();
    // The whole price is replaced, so Iron is all the flag costs, and the SmallWood on tile 0
    // cannot pay it.
    for (auto& config : ironFlag.BasePointConfigs) {
        if (config.Type == Game::Scripts::PointType::NextLevel) {
            Game::Scripts::CostData iron;
            iron.Resource = Game::Scripts::GameParamType::Iron;
            iron.Amount = 5;
            config.Price = {iron};
        }
    }
    EXPECT_EQ(Verdict(tiles + "camp 0 0 0\nstation 0 0 1 NextLevel 1\n", ironFlag),
              "region.map:9: the NextLevel station 1 cannot be built: its price needs Iron, which no tile "
              "yields");
    EXPECT_EQ(Verdict(tiles + "object 0 1 0 SmallIron\ncamp 0 0 0\nstation 0 0 1 NextLevel 1\n", ironFlag),
              "");
}

// A source counts by its balance record: without one, or with no yield, the object gives nothing.
TEST(RegionFinishCheckRoadTest, ASourceWithoutAYieldInTheBalanceGivesNothing) {
    const std::string source =
        "region 1\nground\n0 1\nend\ntile 0 open\ntile 1 Iron 3\n"
        "object 0 0 0 SmallIron\n" +
        ROAD;
    // The unchanged balance must pass first; otherwise the refusals below would not show that the
    // changed records caused them.
    ASSERT_EQ(Verdict(source), "");
    GameBalance noRecord = ShippedBalance();
    std::erase_if(noRecord.InteractableObjectDatas, [](const auto& record) {
        return record.Type == Game::Scripts::InteractableObjectType::SmallIron;
    });
    EXPECT_NE(Verdict(source, noRecord).find("tile 1 cannot be paid"), std::string::npos);
    GameBalance noYield = ShippedBalance();
    // The records stay and their amounts drop to 0, which must count the same as a missing record.
    for (auto& record : noYield.InteractableObjectDatas) {
        record.ResourceAmount = 0;
    }
    EXPECT_NE(Verdict(source, noYield).find("tile 1 cannot be paid"), std::string::npos);
}

}  // namespace
