/*
 * Numbers four directions clockwise from Up, with None as 0, and registers a name for each value.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace GeneralTools::Tools {

enum class Direction { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
FRONTIER_ENUM(Direction, {Direction::None, "None"}, {Direction::Up, "Up"}, {Direction::Right, "Right"},
              {Direction::Down, "Down"}, {Direction::Left, "Left"})

}  // namespace GeneralTools::Tools
