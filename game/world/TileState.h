#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// A tile is Closed (locked or unlocked, not yet paid) until it opens.
enum class TileState : std::int32_t { Closed = 0, Open = 1 };
FRONTIER_ENUM(TileState, {TileState::Closed, "Closed"}, {TileState::Open, "Open"})

}  // namespace Game::Scripts
