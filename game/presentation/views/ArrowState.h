#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// State of the player's pointing arrow.
enum class ArrowState : std::int32_t {
    None = 0,
    Show = 1,
    Hide = 2,
};
FRONTIER_ENUM(ArrowState, {ArrowState::None, "None"}, {ArrowState::Show, "Show"}, {ArrowState::Hide, "Hide"})

}  // namespace Game::Scripts
