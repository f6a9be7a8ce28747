#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/MathProgression.h"
#include "game/core/enums/PointType.h"

namespace Game::Scripts {

// A station parameter by level, for the station types listed in Points.
struct PointProgression {
    std::string Name;
    MathProgression Param;
    std::vector<PointType> Points;

    // Stations look their progression up by parameter and their own type: each pair may occur once.
    static constexpr std::string_view SHEET_KEY = "Param";
    std::vector<std::string> SheetKeys() const;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(PointProgression, Name), FRONTIER_FIELD(PointProgression, Param),
                          FRONTIER_FIELD(PointProgression, Points)};
    }
};

}  // namespace Game::Scripts
