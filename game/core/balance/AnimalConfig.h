/*
 * A plain settings record: the member defaults hold until something overwrites them.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// Animal movement settings (not held by the balance).
struct AnimalConfig {
    float RotateTime = 1;
    float MoveSpeed = 0.5f;
    float StopTimeAfterRotate = 0.5f;
    float StopTimeAfterMove = 2;

    // Names all four settings; a new member must be added here too, or code that walks the list
    // will not see it.
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(AnimalConfig, RotateTime), FRONTIER_FIELD(AnimalConfig, MoveSpeed),
                          FRONTIER_FIELD(AnimalConfig, StopTimeAfterRotate),
                          FRONTIER_FIELD(AnimalConfig, StopTimeAfterMove)};
    }
};

}  // namespace Game::Scripts
