#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/navigation/GraphNode.h"
#include "framework/navigation/NavigationLogic.h"

namespace {

using GeneralTools::Navigation::GraphNode;

// A side x side grid joined to its right and lower neighbours: every inner node closes four cycles.
std::vector<std::unique_ptr<GraphNode>> Grid(int side) {
    std::vector<std::unique_ptr<GraphNode>> nodes;
    nodes.reserve(static_cast<size_t>(side * side));
    for (int index = 0; index < side * side; ++index) {
        nodes.push_back(std::make_unique<GraphNode>(std::to_string(index)));
    }
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            GraphNode& node = *nodes[static_cast<size_t>(row * side + column)];
            if (column + 1 < side) {
                node.AddConnection(*nodes[static_cast<size_t>(row * side + column + 1)], 1);
            }
            if (row + 1 < side) {
                node.AddConnection(*nodes[static_cast<size_t>((row + 1) * side + column)], 1);
            }
        }
    }
    return nodes;
}

// Resetting the search state of a grid: linear in its nodes.
void BM_GraphResetGrid(benchmark::State& state) {
    const auto nodes = Grid(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nodes.front()->ClearPrevSearchFlags();
    }
    state.SetComplexityN(static_cast<int64_t>(nodes.size()));
}
BENCHMARK(BM_GraphResetGrid)->Arg(25)->Arg(50)->Arg(100)->Complexity(benchmark::oN);

// A corner-to-corner search over a 100 x 100 grid.
void BM_GraphPathGrid100(benchmark::State& state) {
    const auto nodes = Grid(100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GeneralTools::Navigation::NavigationLogic::GetPath(*nodes.front(), *nodes.back()));
    }
}
BENCHMARK(BM_GraphPathGrid100);

}  // namespace
