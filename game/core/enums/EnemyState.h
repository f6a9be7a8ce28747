/*
 * Numbers the behaviour states from 0 to 12 and pairs each with its name as text. The numbers are
 * written out, so reordering the lines changes no stored value; 13 is the next free one.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// States of the enemy and ally behaviour. Stored and exchanged as its 32-bit integer value.
enum class EnemyState : std::int32_t {
    None = 0,
    WaitOrder = 1,
    GoToSource = 2,
    Receive = 3,
    Delivery = 4,
    CloseOrder = 5,
    GoToStart = 6,
    BuildPoint = 7,
    FollowTarget = 8,
    Moving = 9,
    Attack = 10,
    Wait = 11,
    HoldPosition = 12
};
// The names are repeated by hand: a state added or renamed above has to be changed here too.
FRONTIER_ENUM(EnemyState, {EnemyState::None, "None"}, {EnemyState::WaitOrder, "WaitOrder"},
              {EnemyState::GoToSource, "GoToSource"}, {EnemyState::Receive, "Receive"},
              {EnemyState::Delivery, "Delivery"}, {EnemyState::CloseOrder, "CloseOrder"},
              {EnemyState::GoToStart, "GoToStart"}, {EnemyState::BuildPoint, "BuildPoint"},
              {EnemyState::FollowTarget, "FollowTarget"}, {EnemyState::Moving, "Moving"},
              {EnemyState::Attack, "Attack"}, {EnemyState::Wait, "Wait"},
              {EnemyState::HoldPosition, "HoldPosition"})

}  // namespace Game::Scripts
