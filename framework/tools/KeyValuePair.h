#pragma once

#include <tuple>
#include <utility>

#include "engine/core/Fields.h"

namespace GeneralTools::Tools {

// A mutable key and value, shared by reference where it is held through a pointer.
template <class TKey, class TValue>
class KeyValuePair {
public:
    KeyValuePair() = default;
    KeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    TKey Key{};
    TValue Value{};

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(KeyValuePair, Key), FRONTIER_FIELD(KeyValuePair, Value)};
    }
};

}  // namespace GeneralTools::Tools
