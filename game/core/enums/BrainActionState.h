#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Where a brain action stands in its queue. Stored and exchanged as its 32-bit integer value.
enum class BrainActionState : std::int32_t {
    None = 0,
    Wait = 1,
    Start = 2,
    Progress = 3,
    Finish = 4,
    Error = 5
};
FRONTIER_ENUM(BrainActionState, {BrainActionState::None, "None"}, {BrainActionState::Wait, "Wait"},
              {BrainActionState::Start, "Start"}, {BrainActionState::Progress, "Progress"},
              {BrainActionState::Finish, "Finish"}, {BrainActionState::Error, "Error"})

}  // namespace Game::Scripts
