#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Extra animations of a character view.
enum class AnimationType : std::int32_t {
    None = 0,
    Nothing = 1,
    Shoot = 2,
};
FRONTIER_ENUM(AnimationType, {AnimationType::None, "None"}, {AnimationType::Nothing, "Nothing"},
              {AnimationType::Shoot, "Shoot"})

}  // namespace Game::Scripts
