#pragma once

#include <cstdint>
#include <string>

namespace GeneralTools::Navigation {

class GraphNode;

// One direction of a weighted connection. The node it leads to is owned by whoever built the graph.
class Edge {
public:
    Edge(GraphNode* connectedNode, std::int32_t cost, std::int32_t length)
        : Cost(cost), ConnectedNode(connectedNode), _length(length) {}

    std::int32_t Length() const { return _length; }
    // "-> {0}" with the connected node's name.
    std::string ToString() const;

    std::int32_t Cost = 0;
    GraphNode* ConnectedNode = nullptr;
    // A skipped edge is ignored by the search.
    bool Skip = false;

private:
    std::int32_t _length = 0;
};

}  // namespace GeneralTools::Navigation
