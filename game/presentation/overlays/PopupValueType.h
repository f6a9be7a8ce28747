/*
 * Lists the kinds a floating number can have; PopupValue gives Damage, Heal and BlockDamage their
 * own look.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The kinds of floating numbers.
enum class PopupValueType : std::int32_t { None = 0, Soft = 1, Damage = 2, Heal = 3, BlockDamage = 4 };
// Names are paired with values by hand, so a new kind needs an entry here too.
FRONTIER_ENUM(PopupValueType, {PopupValueType::None, "None"}, {PopupValueType::Soft, "Soft"},
              {PopupValueType::Damage, "Damage"}, {PopupValueType::Heal, "Heal"},
              {PopupValueType::BlockDamage, "BlockDamage"})

}  // namespace Game::Scripts
