/*
 * Scans in order and returns a pointer into ParamConfigs, valid only while that vector is
 * unchanged.
 */
#include "game/core/balance/PointUpgrade.h"

namespace Game::Scripts {

const ItemParamConfig* PointUpgrade::GetParam(GameParamType paramType) const {
    for (const auto& config : ParamConfigs) {
        if (config.ParamType == paramType) {
            return &config;
        }
    }
    return nullptr;
}

}  // namespace Game::Scripts
