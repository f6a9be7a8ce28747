/*
 * Builds one key per listed station type from the enum names; an empty Points gives no keys.
 */
#include "game/core/balance/PointProgression.h"

namespace Game::Scripts {

std::vector<std::string> PointProgression::SheetKeys() const {
    std::vector<std::string> keys;
    for (const auto point : Points) {
        keys.push_back(Engine::EnumName(Param.Param) + " for " + Engine::EnumName(point));
    }
    return keys;
}

}  // namespace Game::Scripts
