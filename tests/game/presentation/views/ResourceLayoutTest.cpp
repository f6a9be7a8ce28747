/*
 * Checks where a grid puts items: adding goes round the places in turn and raises a pile by the
 * item height, and taking goes back the same way. The current index and the count of each place
 * have to stay in step through both.
 */
#include <gtest/gtest.h>

#include "game/presentation/views/ResourceLayoutGrid.h"

namespace Game::Scripts {
namespace {

// The stations' default grid: two by two, 0.15 apart across, each item 0.09 high.
ResourceLayoutGrid StationGrid() {
    ResourceLayoutGrid grid(2, 2);
    grid.SetOffset({0.0f, 0.09f, 0.15f});
    return grid;
}

// Compares each axis with a small tolerance, since the positions come from float arithmetic.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The spacing of 0.15 puts the places at z = -0.075 and 0.075. The x offset is 0, so places 0 and
// 2 coincide, as do 1 and 3. The fifth item returns to place 0, at height 0.09.
TEST(ResourceLayoutGridTest, PlacesStandAcrossTheSpotsAndPilesGrowByTheItemHeight) {
    ResourceLayoutGrid grid = StationGrid();
    ExpectNear(grid.AddItem(), {0.0f, 0.0f, -0.075f});
    ExpectNear(grid.AddItem(), {0.0f, 0.0f, 0.075f});
    ExpectNear(grid.AddItem(), {0.0f, 0.0f, -0.075f});
    ExpectNear(grid.AddItem(), {0.0f, 0.0f, 0.075f});
    ExpectNear(grid.AddItem(), {0.0f, 0.09f, -0.075f});
    EXPECT_EQ(grid.Places()[0].ItemsCount(), 2);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(grid.Places()[i].ItemsCount(), 1);
    }
    // The last item added is the first taken.
    ExpectNear(grid.GetItem(), {0.0f, 0.09f, -0.075f});
    EXPECT_EQ(grid.Places()[0].ItemsCount(), 1);
    EXPECT_EQ(grid.CurrentIndex(), 0);
}

// The index steps back from 0 and wraps to 3, the last of four places, while the counts do not go
// below zero.
TEST(ResourceLayoutGridTest, TakingFromAnEmptyLayoutGivesThePreviousPlaceAndKeepsCountsAtZero) {
    ResourceLayoutGrid grid = StationGrid();
    ExpectNear(grid.GetItem(), grid.Places()[3].Position());
    EXPECT_EQ(grid.CurrentIndex(), 3);
    for (const auto& place : grid.Places()) {
        EXPECT_EQ(place.ItemsCount(), 0);
    }
}

// Offsets of 1 and 2 give x = -0.5 and z = -1 or 1 for the first two places. Place 0 keeps its one
// item, so its next position is one new height up, at 0.5.
TEST(ResourceLayoutGridTest, NewOffsetMovesThePlacesAndKeepsTheirCounts) {
    ResourceLayoutGrid grid = StationGrid();
    grid.AddItem();
    grid.AddItem();
    grid.SetOffset({1.0f, 0.5f, 2.0f});
    EXPECT_EQ(grid.Places()[0].ItemsCount(), 1);
    ExpectNear(grid.Places()[1].Position(), {-0.5f, 0.0f, 1.0f});
    ExpectNear(grid.Places()[0].GetNextPosition(), {-0.5f, 0.5f, -1.0f});
}

}  // namespace
}  // namespace Game::Scripts
