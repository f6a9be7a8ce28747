/*
 * Builds and edits the two-way connections of a graph and wipes the marks a search leaves on its
 * nodes. Each connection is a pair of edges, one stored in either node, so linking and skipping
 * touch both sides. The reset walks the same edges to find the nodes it has to clear.
 */
#include "framework/navigation/GraphNode.h"

#include <algorithm>

namespace GeneralTools::Navigation {

bool GraphNode::HasConnectionTo(const GraphNode& node) const {
    return std::any_of(Connections.begin(), Connections.end(),
                       [&node](const Edge& edge) { return edge.ConnectedNode == &node; });
}

void GraphNode::AddConnection(GraphNode& node, std::int32_t cost) {
    // Each direction is checked on its own, so a half-present connection is completed. Connecting
    // a node to itself adds one edge, as the second check finds the first.
    if (!HasConnectionTo(node)) {
        Connections.emplace_back(&node, cost, 0);
    }
    if (!node.HasConnectionTo(*this)) {
        node.Connections.emplace_back(this, cost, 0);
    }
}

void GraphNode::AddConnections(const std::vector<std::pair<GraphNode*, std::int32_t>>& connections) {
    for (const auto& [node, cost] : connections) {
        if (node != nullptr) {
            AddConnection(*node, cost);
        }
    }
}

void GraphNode::UpdateAllConnectionsState(bool skip) {
    for (Edge& edge : Connections) {
        // Skip is a plain flag, not a count: the last call that touches an edge decides.
        edge.Skip = skip;
        if (edge.ConnectedNode != nullptr) {
            edge.ConnectedNode->UpdateConnectionsState(skip, *this);
        }
    }
}

void GraphNode::UpdateConnectionsState(bool skip, const GraphNode& toNode) {
    for (Edge& edge : Connections) {
        if (edge.ConnectedNode == &toNode) {
            edge.Skip = skip;
        }
    }
}

void GraphNode::ResetSearchState() {
    NearestToStart = nullptr;
    MinCostToStart.reset();
    Visited = false;
}

void GraphNode::ClearPrevSearchFlags() {
    // An explicit stack, so that a long chain cannot overflow the call stack, and a mark held until the
    // whole walk is done, so that a node reached again over a cycle is not walked again.
    std::vector<GraphNode*> reached{this};
    std::vector<GraphNode*> pending{this};
    ClearingNow = true;
    while (!pending.empty()) {
        GraphNode* node = pending.back();
        pending.pop_back();
        node->ResetSearchState();
        for (const Edge& edge : node->Connections) {
            GraphNode* next = edge.ConnectedNode;
            if (next != nullptr && !next->ClearingNow) {
                // Marked when pushed, not when popped, so a node with two waiting neighbours
                // enters the stack once.
                next->ClearingNow = true;
                reached.push_back(next);
                pending.push_back(next);
            }
        }
    }
    for (GraphNode* node : reached) {
        // A mark left set would make the next reset pass over this node and everything behind it.
        node->ClearingNow = false;
    }
}

}  // namespace GeneralTools::Navigation
