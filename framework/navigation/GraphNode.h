#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/navigation/Edge.h"

namespace GeneralTools::Navigation {

// A named node of a graph whose connections run both ways. Edges point at nodes by address, so a node
// neither copies nor moves; the graph's owner keeps its nodes alive for as long as they are connected.
class GraphNode {
public:
    explicit GraphNode(std::string name) : Name(std::move(name)) {}
    // A node standing for an object, named after the object's text form.
    template <class T>
    requires(!std::convertible_to<const T&, std::string>) explicit GraphNode(const T& target)
        : Target(target), Name(TextOf(target)) {}

    GraphNode(const GraphNode&) = delete;
    GraphNode& operator=(const GraphNode&) = delete;

    // Connects this node and node both ways; an existing edge keeps its cost.
    void AddConnection(GraphNode& node, std::int32_t cost);
    void AddConnections(const std::vector<std::pair<GraphNode*, std::int32_t>>& connections);
    // Cuts this node out of the graph (skip) or puts it back: its edges and its neighbours' edges to it.
    void UpdateAllConnectionsState(bool skip);
    void UpdateConnectionsState(bool skip, const GraphNode& toNode);
    // Resets the search state of this node and of every node reachable from it, skipped edges included.
    void ClearPrevSearchFlags();
    const std::string& ToString() const { return Name; }

    std::any Target;
    std::string Name;
    std::vector<Edge> Connections;

    // Search state.
    std::optional<std::int32_t> MinCostToStart;
    GraphNode* NearestToStart = nullptr;
    bool Visited = false;
    // Marks the nodes of a running reset, so that each is entered once however many cycles lead to it.
    bool ClearingNow = false;

private:
    template <class T>
    static std::string TextOf(const T& target) {
        std::ostringstream text;
        text << target;
        return text.str();
    }
    bool HasConnectionTo(const GraphNode& node) const;
    void ResetSearchState();

    friend class DijkstraSearch;
};

// An object that owns a node of a graph.
class INavigationNode {
public:
    virtual ~INavigationNode() = default;
    virtual GraphNode* GetGraphNode() const = 0;
    virtual GraphNode* CreateGraphNode(bool onlyIfNeeded) = 0;
};

}  // namespace GeneralTools::Navigation
