#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/balance/Color32.h"

namespace Game::Scripts {

// The day/night cycle: day length in seconds, its growth per day and its cap, the transition time, and
// the tint of the ground at night.
struct DayCycleData {
    int DayDuration = 0;
    float DayDurationDelta = 0;
    int MaxDayDuration = 0;
    float TransitionTime = 0;
    Color32 NightColor{51, 71, 118, 255};

    static constexpr auto Fields() {
        return std::tuple{
            FRONTIER_FIELD(DayCycleData, DayDuration), FRONTIER_FIELD(DayCycleData, DayDurationDelta),
            FRONTIER_FIELD(DayCycleData, MaxDayDuration), FRONTIER_FIELD(DayCycleData, TransitionTime),
            FRONTIER_FIELD(DayCycleData, NightColor)};
    }
};

}  // namespace Game::Scripts
