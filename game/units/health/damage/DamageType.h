/*
 * Lists the kinds of damage, with Physic as the sole value.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

enum class DamageType : std::int32_t { Physic = 0 };
FRONTIER_ENUM(DamageType, {DamageType::Physic, "Physic"})

}  // namespace Game::Scripts
