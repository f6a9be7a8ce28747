#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"

namespace SheetParse {

// A row of a key/value constants sheet.
struct ConstantsPair {
    std::string key;
    std::string value;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(ConstantsPair, key), FRONTIER_FIELD(ConstantsPair, value)};
    }
};

// A named float.
struct StringFloatPair {
    std::string key;
    float value = 0;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(StringFloatPair, key), FRONTIER_FIELD(StringFloatPair, value)};
    }
};

// A row of a values sheet: an index and its value.
struct ByteFloatPair {
    std::uint8_t key = 0;
    float value = 0;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(ByteFloatPair, key), FRONTIER_FIELD(ByteFloatPair, value)};
    }
};

}  // namespace SheetParse
