#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// States of the waiter and AI unit behaviour. Stored and exchanged as its 32-bit integer value.
enum class WaiterState : std::int32_t {
    None = 0,
    WaitOrder = 1,
    WaitResource = 2,
    Receive = 3,
    Delivery = 4,
    CloseOrder = 5,
    CheckResource = 6,
    Trash = 7,
    GoToStart = 8,
    GoAttack = 9,
    BattleEnd = 10
};
FRONTIER_ENUM(WaiterState, {WaiterState::None, "None"}, {WaiterState::WaitOrder, "WaitOrder"},
              {WaiterState::WaitResource, "WaitResource"}, {WaiterState::Receive, "Receive"},
              {WaiterState::Delivery, "Delivery"}, {WaiterState::CloseOrder, "CloseOrder"},
              {WaiterState::CheckResource, "CheckResource"}, {WaiterState::Trash, "Trash"},
              {WaiterState::GoToStart, "GoToStart"}, {WaiterState::GoAttack, "GoAttack"},
              {WaiterState::BattleEnd, "BattleEnd"})

}  // namespace Game::Scripts
