/*
 * Names the animation values that can be set on a character view, with a name table that must be
 * extended together with the enum.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Animation values a character view accepts.
enum class AnimationFloat : std::int32_t {
    MoveSpeed = 0,
    HasStuff = 1,
    Attack = 2,
    Hit = 3,
};
FRONTIER_ENUM(AnimationFloat, {AnimationFloat::MoveSpeed, "MoveSpeed"},
              {AnimationFloat::HasStuff, "HasStuff"}, {AnimationFloat::Attack, "Attack"},
              {AnimationFloat::Hit, "Hit"})

}  // namespace Game::Scripts
