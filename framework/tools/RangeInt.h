#pragma once

#include <tuple>

#include "engine/core/Fields.h"

namespace GeneralTools::Tools {

// An integer range given by two bounds; GetRandom draws from Start (inclusive) to Length (exclusive).
struct RangeInt {
    int Start = 0;
    int Length = 0;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(RangeInt, Start), FRONTIER_FIELD(RangeInt, Length)};
    }
};

}  // namespace GeneralTools::Tools
