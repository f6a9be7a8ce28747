#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The kinds of flying icons; an icon shows the sprite named after its kind.
enum class BubbleTypes : std::int32_t { Soft = 0, Experience = 1 };
FRONTIER_ENUM(BubbleTypes, {BubbleTypes::Soft, "Soft"}, {BubbleTypes::Experience, "Experience"})

}  // namespace Game::Scripts
