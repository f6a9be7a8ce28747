/*
 * Builds an edge's text form; an edge without a node gives just the arrow.
 */
#include "framework/navigation/Edge.h"

#include "framework/navigation/GraphNode.h"

namespace GeneralTools::Navigation {

std::string Edge::ToString() const {
    return "-> " + (ConnectedNode != nullptr ? ConnectedNode->Name : std::string());
}

}  // namespace GeneralTools::Navigation
