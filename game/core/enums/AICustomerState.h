#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// States of the customer AI. Stored and exchanged as its 32-bit integer value.
enum class AICustomerState : std::int32_t { None = 0, GoToDestination = 1, Wait = 2, ComeBack = 3 };
FRONTIER_ENUM(AICustomerState, {AICustomerState::None, "None"},
              {AICustomerState::GoToDestination, "GoToDestination"}, {AICustomerState::Wait, "Wait"},
              {AICustomerState::ComeBack, "ComeBack"})

}  // namespace Game::Scripts
