/*
 * Finds the cheapest route between two graph nodes with Dijkstra's algorithm. GetPath clears the
 * marks of earlier searches, Search spreads costs and predecessor links outwards from the start,
 * and BuildPath follows those links back from the end. The order matters: BuildPath reads what
 * Search left in the nodes, and the totals are complete only after it.
 */
#include "framework/navigation/DijkstraSearch.h"

#include <algorithm>

namespace GeneralTools::Navigation {

namespace {

// The queued node with the lowest cost; the earlier-queued one among equals.
std::vector<GraphNode*>::iterator Cheapest(std::vector<GraphNode*>& queue) {
    // Every queued node has a cost, since Search sets it before queueing; dereferencing an empty
    // optional here would be undefined.
    return std::min_element(queue.begin(), queue.end(), [](const GraphNode* left, const GraphNode* right) {
        return *left->MinCostToStart < *right->MinCostToStart;
    });
}

// The node's edges by cost, earlier edges first among equals.
std::vector<const Edge*> EdgesByCost(const GraphNode& node) {
    std::vector<const Edge*> edges;
    edges.reserve(node.Connections.size());
    for (const Edge& edge : node.Connections) {
        edges.push_back(&edge);
    }
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge* left, const Edge* right) { return left->Cost < right->Cost; });
    return edges;
}

const Edge* EdgeBetween(const GraphNode& from, const GraphNode& to) {
    for (const Edge& edge : from.Connections) {
        if (edge.ConnectedNode == &to) {
            return &edge;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<GraphNode*> DijkstraSearch::GetPath(GraphNode& start, GraphNode& end) {
    std::int32_t cost = 0;
    return GetPath(start, end, cost);
}

std::vector<GraphNode*> DijkstraSearch::GetPath(GraphNode& start, GraphNode& end, std::int32_t& cost) {
    _startNode = &start;
    _endNode = &end;
    _nodeVisits = 0;
    // BuildPath adds to these totals, so they must start from zero for each search.
    _shortestPathLength = 0;
    _shortestPathCost = 0;
    start.ClearPrevSearchFlags();
    // An end the start cannot reach still carries what an earlier search left on it, which would read as
    // a path from another start.
    end.ClearPrevSearchFlags();
    Search();
    std::vector<GraphNode*> path = BuildPath();
    cost = _shortestPathCost;
    return path;
}

void DijkstraSearch::Search() {
    _startNode->MinCostToStart = 0;
    std::vector<GraphNode*> queue{_startNode};
    while (!queue.empty()) {
        ++_nodeVisits;
        const auto cheapest = Cheapest(queue);
        GraphNode* node = *cheapest;
        // Erased before the loop below, whose push_back can invalidate the iterator; the rest keep
        // their order, which settles ties.
        queue.erase(cheapest);
        for (const Edge* edge : EdgesByCost(*node)) {
            GraphNode* next = edge->ConnectedNode;
            // A visited node is final and is not reopened, which gives cheapest routes only while
            // edge costs are not negative.
            if (edge->Skip || next == nullptr || next->Visited) {
                continue;
            }
            const std::int32_t reached = *node->MinCostToStart + edge->Cost;
            if (!next->MinCostToStart || reached < *next->MinCostToStart) {
                next->MinCostToStart = reached;
                next->NearestToStart = node;
                if (std::find(queue.begin(), queue.end(), next) == queue.end()) {
                    queue.push_back(next);
                }
            }
        }
        node->Visited = true;
        // Stops when the end is taken from the queue, not when it is first reached: with edges
        // start-end 10, start-A 2 and A-end 3, the end is queued at 10, then lowered to 5 through
        // A.
        if (node == _endNode) {
            return;
        }
    }
}

std::vector<GraphNode*> DijkstraSearch::BuildPath() {
    std::vector<GraphNode*> path{_endNode};
    while (GraphNode* previous = path.back()->NearestToStart) {
        if (const Edge* edge = EdgeBetween(*path.back(), *previous)) {
            _shortestPathLength += edge->Length();
            _shortestPathCost += edge->Cost;
        }
        path.push_back(previous);
    }
    // Only the end itself is listed: it was not reached, or it is the start.
    if (path.size() == 1) {
        _shortestPathCost = 0;
        _shortestPathLength = 0;
        return {};
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace GeneralTools::Navigation
