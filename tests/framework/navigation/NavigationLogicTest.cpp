/*
 * Runs cheapest-path searches on small graphs whose answers can be worked out by hand, and on one
 * ring of 100000 nodes. GetPath hands back the path, ToStr turns it into text such as A>B>C, and
 * the total cost comes back through an out parameter. Searches write their progress into the nodes
 * themselves, so a graph carries state from one search to the next; the tests cover both a search
 * that follows another and the explicit clearing of that state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/navigation/GraphNode.h"
#include "framework/navigation/NavigationLogic.h"

namespace {

using GeneralTools::Navigation::GraphNode;
using GeneralTools::Navigation::NavigationLogic;

// A, B and C with A-B 1, B-C 1 and A-C 5, and an island D.
struct Triangle {
    GraphNode A{"A"};
    GraphNode B{"B"};
    GraphNode C{"C"};
    GraphNode D{"D"};

    // Links are made from one side only, and the addresses of B and C go into the call on A, so a
    // Triangle is built where it is used and not copied.
    Triangle() {
        A.AddConnections({{&B, 1}, {&C, 5}});
        B.AddConnection(C, 1);
    }
};

struct PathCase {
    const char* Name;
    void (*Prepare)(Triangle&);
    GraphNode* (*Start)(Triangle&);
    GraphNode* (*End)(Triangle&);
    std::string Path;
    std::int32_t Cost;
};

TEST(NavigationLogicTest, FindsTheCheapestPathOrNone) {
    const PathCase cases[] = {
        {"cheapest over B", [](Triangle&) {}, [](Triangle& t) { return &t.A; },
         [](Triangle& t) { return &t.C; }, "A>B>C", 2},
        {"B cut out", [](Triangle& t) { t.B.UpdateAllConnectionsState(true); },
         [](Triangle& t) { return &t.A; }, [](Triangle& t) { return &t.C; }, "A>C", 5},
        {"B put back",
         [](Triangle& t) {
             t.B.UpdateAllConnectionsState(true);
             t.B.UpdateAllConnectionsState(false);
         },
         [](Triangle& t) { return &t.A; }, [](Triangle& t) { return &t.C; }, "A>B>C", 2},
        {"unreachable", [](Triangle&) {}, [](Triangle& t) { return &t.A; }, [](Triangle& t) { return &t.D; },
         "", 0},
        {"to itself", [](Triangle&) {}, [](Triangle& t) { return &t.A; }, [](Triangle& t) { return &t.A; },
         "", 0},
        // An earlier search leaves its state on C; a start on the island must not read it as a path.
        {"unreachable after a search", [](Triangle& t) { NavigationLogic::GetPath(t.A, t.C); },
         [](Triangle& t) { return &t.D; }, [](Triangle& t) { return &t.C; }, "", 0},
    };
    for (const PathCase& entry : cases) {
        SCOPED_TRACE(entry.Name);
        Triangle graph;
        entry.Prepare(graph);
        // Starts at -1 so that an expected 0 proves GetPath wrote the cost even when it found no
        // path.
        std::int32_t cost = -1;
        const auto path = NavigationLogic::GetPath(*entry.Start(graph), *entry.End(graph), cost);
        EXPECT_EQ(NavigationLogic::ToStr(path), entry.Path);
        EXPECT_EQ(cost, entry.Cost);
    }
}

TEST(NavigationLogicTest, ConnectionsRunBothWaysAndKeepTheirFirstCost) {
    GraphNode a{"A"};
    GraphNode b{"B"};
    a.AddConnection(b, 3);
    // The link already exists from the other side, so the 7 is dropped and no second connection
    // appears.
    b.AddConnection(a, 7);
    ASSERT_EQ(a.Connections.size(), 1u);
    ASSERT_EQ(b.Connections.size(), 1u);
    EXPECT_EQ(a.Connections[0].Cost, 3);
    EXPECT_EQ(b.Connections[0].Cost, 3);
    EXPECT_EQ(a.Connections[0].ToString(), "-> B");
    EXPECT_EQ(GraphNode(42).Name, "42");
}

TEST(NavigationLogicTest, ResetWalksALongChainAndACycleOnce) {
    constexpr int COUNT = 100000;
    std::vector<std::unique_ptr<GraphNode>> chain;
    chain.reserve(COUNT);
    for (int index = 0; index < COUNT; ++index) {
        chain.push_back(std::make_unique<GraphNode>(std::to_string(index)));
        if (index > 0) {
            chain[index - 1]->AddConnection(*chain[index], 1);
        }
    }
    // Close the chain into a ring, so that the walk meets finished nodes again.
    chain.back()->AddConnection(*chain.front(), 1);
    std::int32_t cost = 0;
    // Both ways round cost the same: 50000 steps forward, or one step over the closing link and
    // 49999 back.
    const auto path = NavigationLogic::GetPath(*chain.front(), *chain[COUNT / 2], cost);
    EXPECT_EQ(cost, COUNT / 2);
    for (const auto& node : chain) {
        ASSERT_FALSE(node->ClearingNow);
    }
    // One call on one node has to clear the whole ring through its connections.
    chain.front()->ClearPrevSearchFlags();
    for (const auto& node : chain) {
        ASSERT_FALSE(node->Visited);
        ASSERT_FALSE(node->MinCostToStart.has_value());
        ASSERT_EQ(node->NearestToStart, nullptr);
    }
}

}  // namespace
