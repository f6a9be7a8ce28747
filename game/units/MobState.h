/*
 * Gives the states that MobModel moves through fixed numbers and pairs each with a text; a new
 * state needs an entry in both lists.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// What an allied soldier is doing.
enum class MobState : std::int32_t {
    // Held before the first order and again after the take-down.
    None = 0,
    GoToArmy = 1,
    GoToAttack = 2,
    InArmy = 3,
    Idle = 4,
    GoToGroup = 5
};
FRONTIER_ENUM(MobState, {MobState::None, "None"}, {MobState::GoToArmy, "GoToArmy"},
              {MobState::GoToAttack, "GoToAttack"}, {MobState::InArmy, "InArmy"}, {MobState::Idle, "Idle"},
              {MobState::GoToGroup, "GoToGroup"})

}  // namespace Game::Scripts
