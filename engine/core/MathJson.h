#pragma once

#include <glm/glm.hpp>

#include "engine/core/Json.h"

// JSON forms of the glm vectors that components describe in their Fields(): arrays of numbers ([x, y],
// [x, y, z], [x, y, z, w]). Found by argument-dependent lookup, so they live in glm's namespace.
namespace glm {

template <length_t N, qualifier Q>
Engine::Json WriteJson(const vec<N, float, Q>& value) {
    Engine::Json array = Engine::Json::array();
    for (length_t i = 0; i < N; ++i) {
        array.push_back(Engine::FloatForJson(value[i]));
    }
    return array;
}

template <length_t N, qualifier Q>
void ReadJson(const Engine::Json& json, vec<N, float, Q>& value) {
    if (!json.is_array() || json.size() != static_cast<size_t>(N)) {
        throw Engine::DataError("expected an array of " + std::to_string(N) + " numbers, found " +
                                std::string(json.type_name()));
    }
    for (length_t i = 0; i < N; ++i) {
        if (!json[static_cast<size_t>(i)].is_number()) {
            throw Engine::DataError("expected a number in the vector");
        }
        // Range-checked: a number beyond a float's range is an error, not an infinity.
        Engine::FromJson(json[static_cast<size_t>(i)], value[i]);
    }
}

}  // namespace glm
