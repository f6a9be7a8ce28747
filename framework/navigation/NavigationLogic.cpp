/*
 * Turns a path into readable text: nodes A, B and C give "A>B>C", an empty path an empty text.
 */
#include "framework/navigation/NavigationLogic.h"

namespace GeneralTools::Navigation {

std::string NavigationLogic::ToStr(const std::vector<GraphNode*>& path) {
    std::string text;
    for (const GraphNode* node : path) {
        if (!text.empty()) {
            text += PATH_CHAR;
        }
        text += node->Name;
    }
    return text;
}

}  // namespace GeneralTools::Navigation
