#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/physics/ContactGrid.h"

namespace {

using Engine::ContactGrid;

b2AABB Box(float x0, float y0, float x1, float y1) {
    b2AABB box;
    box.lowerBound = b2Vec2(x0, y0);
    box.upperBound = b2Vec2(x1, y1);
    return box;
}

ContactGrid::Entry Piece(uint64_t id, const b2AABB& box) {
    return ContactGrid::Entry{nullptr, nullptr, box, nullptr, nullptr, id, 0, false, {0.0f, 0.0f}, -1.0f};
}

// How many times a query visits each entry, by id.
std::map<uint64_t, int> Visits(ContactGrid& grid, const b2AABB& box) {
    std::map<uint64_t, int> visits;
    grid.Query(box, [&](const ContactGrid::Entry& entry) { ++visits[entry.OwnerId]; });
    return visits;
}

// A 100 x 100 grid (cells of 4) with a small piece in one cell, a wide one over many cells and a piece
// that sits across the corner of four cells.
struct SpreadGrid {
    ContactGrid Grid;
    SpreadGrid() {
        Grid.Add(Piece(1, Box(0, 0, 1, 1)));
        Grid.Add(Piece(2, Box(10, 10, 60, 30)));
        Grid.Add(Piece(3, Box(39.5f, 39.5f, 40.5f, 40.5f)));
        Grid.Add(Piece(4, Box(99, 99, 100, 100)));
    }
};

TEST(ContactGridTest, EveryOverlappingEntryIsVisitedOnceWhereverTheQueryStarts) {
    SpreadGrid spread;
    struct Case {
        b2AABB Query;
        std::map<uint64_t, int> Expected;
    };
    const std::vector<Case> cases = {
        {Box(-5, -5, 105, 105), {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {Box(30, 20, 50, 50), {{2, 1}, {3, 1}}},  // starts inside the wide piece's cells
        {Box(40, 40, 41, 41), {{3, 1}}},          // one corner cell of the piece across four
        {Box(20, 25, 40, 40), {{2, 1}, {3, 1}}},  // ends inside the piece across four
        {Box(0, 20, 20, 25), {{2, 1}}},           // starts left of the wide piece, below its first row
        {Box(20, 0, 30, 15), {{2, 1}}},           // starts inside its columns, above it
        {Box(1.5f, 1.5f, 3, 3), {}},              // in the small piece's cell, beside it
        {Box(70, 0, 90, 20), {}},
        // Outside the bounds of all the entries, or touching them at an edge.
        {Box(101, 101, 110, 110), {}},
        {Box(-10, 20, -1, 30), {}},
        {Box(100, 100, 110, 110), {{4, 1}}},
        {Box(-10, -10, 0, 0), {{1, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Visits(spread.Grid, c.Query), c.Expected);
    }
}

TEST(ContactGridTest, EntriesAddedOrClearedAfterAQueryAreSeenByTheNext) {
    SpreadGrid spread;
    const b2AABB all = Box(-5, -5, 205, 205);
    EXPECT_EQ(Visits(spread.Grid, all).size(), 4u);
    spread.Grid.Add(Piece(5, Box(190, 190, 200, 200)));  // beyond the grid's old bounds
    EXPECT_EQ(Visits(spread.Grid, Box(195, 195, 196, 196)), (std::map<uint64_t, int>{{5, 1}}));
    spread.Grid.Clear();
    EXPECT_TRUE(Visits(spread.Grid, all).empty());
}

}  // namespace
