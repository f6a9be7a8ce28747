#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Animations of a dinosaur. Stored and exchanged as its 32-bit integer value.
enum class DinosaurAnimationType : std::int32_t { None = 0, Hatch = 1, Idle = 2, Run = 3, Walk = 4, Eat = 5 };
FRONTIER_ENUM(DinosaurAnimationType, {DinosaurAnimationType::None, "None"},
              {DinosaurAnimationType::Hatch, "Hatch"}, {DinosaurAnimationType::Idle, "Idle"},
              {DinosaurAnimationType::Run, "Run"}, {DinosaurAnimationType::Walk, "Walk"},
              {DinosaurAnimationType::Eat, "Eat"})

}  // namespace Game::Scripts
