#pragma once

#include <cstdint>
#include <vector>

#include "framework/navigation/GraphNode.h"

namespace GeneralTools::Navigation {

// The shortest-path search. The search state lives in the nodes and here, so one search runs at a time.
class DijkstraSearch {
public:
    // The nodes from start to end, or an empty list when end cannot be reached or is the start.
    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end);
    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end, std::int32_t& cost);

    static GraphNode* StartNode() { return _startNode; }
    static GraphNode* EndNode() { return _endNode; }
    // Nodes taken from the queue by the last search.
    static int NodeVisits() { return _nodeVisits; }
    static std::int32_t ShortestPathLength() { return _shortestPathLength; }
    static std::int32_t ShortestPathCost() { return _shortestPathCost; }

private:
    static void Search();
    static std::vector<GraphNode*> BuildPath();

    static inline GraphNode* _startNode = nullptr;
    static inline GraphNode* _endNode = nullptr;
    static inline int _nodeVisits = 0;
    static inline std::int32_t _shortestPathLength = 0;
    static inline std::int32_t _shortestPathCost = 0;
};

}  // namespace GeneralTools::Navigation
