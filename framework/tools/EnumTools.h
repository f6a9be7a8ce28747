/*
 * Collects an enumeration's values from its registered names, then sorts them and drops
 * duplicates.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/EnumNames.h"

namespace GeneralTools::Tools {

class EnumTools {
public:
    // Every named value of the enumeration in ascending numeric order; with excludeDefault, without 0.
    template <Engine::NamedEnum T>
    static std::vector<T> GetValues(bool excludeDefault = false) {
        std::vector<T> values;
        for (const auto& entry : Engine::EnumEntries<T>()) {
            // For Direction, excludeDefault leaves out None and gives Up, Right, Down, Left.
            if (!(excludeDefault && Engine::EnumToInteger(entry.Value) == 0)) {
                values.push_back(entry.Value);
            }
        }
        std::sort(values.begin(), values.end(),
                  [](T a, T b) { return Engine::EnumToInteger(a) < Engine::EnumToInteger(b); });
        // std::unique drops only equal neighbours, so the sort has to come first.
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }
};

}  // namespace GeneralTools::Tools
