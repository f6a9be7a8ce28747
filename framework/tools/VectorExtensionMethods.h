#pragma once

#include <glm/glm.hpp>

namespace GeneralTools::Tools {

// Helpers on 2D vectors.
class VectorExtensionMethods {
public:
    // Each component rounded up.
    static glm::vec2 Ceil(const glm::vec2& v) { return glm::ceil(v); }
    static glm::vec2 Divide(const glm::vec2& v, float value) { return {v.x / value, v.y / value}; }
    static glm::vec2 Multiply(const glm::vec2& v, float value) { return {v.x * value, v.y * value}; }
};

}  // namespace GeneralTools::Tools
