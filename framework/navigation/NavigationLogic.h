/*
 * Passes path requests on to DijkstraSearch and offers a text form for the result. It keeps no
 * state of its own: the totals and node marks of a search stay in DijkstraSearch and the nodes.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/navigation/DijkstraSearch.h"

namespace GeneralTools::Navigation {

// The entry to path finding.
class NavigationLogic {
public:
    static constexpr const char* PATH_CHAR = ">";

    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end) {
        return DijkstraSearch::GetPath(start, end);
    }
    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end, std::int32_t& cost) {
        return DijkstraSearch::GetPath(start, end, cost);
    }
    // The nodes' names joined by ">".
    static std::string ToStr(const std::vector<GraphNode*>& path);
};

}  // namespace GeneralTools::Navigation
