/*
 * Finds a parameter by a linear scan and returns a copy, so changing the result leaves the
 * configuration untouched.
 */
#include "game/core/balance/BasePointConfig.h"

namespace Game::Scripts {

ItemParamConfig BasePointConfig::GetParam(GameParamType paramType) const {
    for (const auto& config : ParamConfigs) {
        if (config.ParamType == paramType) {
            return config;
        }
    }
    return ItemParamConfig{paramType, 1, false};
}

}  // namespace Game::Scripts
