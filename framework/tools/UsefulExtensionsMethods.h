/*
 * Stateless helpers that test for empty text and turn a Direction into its axis or a unit vector,
 * with y growing upwards.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "framework/tools/Direction.h"

namespace GeneralTools::Tools {

class UsefulExtensionsMethods {
public:
    // True for no text or an empty one.
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }

    // None counts as not vertical, so a false result does not by itself mean Left or Right.
    static bool IsVertical(Direction direction) {
        return direction == Direction::Up || direction == Direction::Down;
    }

    // The unit vector of the direction; (0, 0) for None.
    static glm::vec2 ToVec2(Direction direction) {
        switch (direction) {
            case Direction::Up:
                return {0.0f, 1.0f};
            case Direction::Right:
                return {1.0f, 0.0f};
            case Direction::Down:
                return {0.0f, -1.0f};
            case Direction::Left:
                return {-1.0f, 0.0f};
            default:
                return {0.0f, 0.0f};
        }
    }
    // Built on ToVec2 with z = 0, so adding a multiple of it to a position leaves the depth
    // unchanged.
    static glm::vec3 ToVec3(Direction direction) { return glm::vec3(ToVec2(direction), 0.0f); }
};

}  // namespace GeneralTools::Tools
