/*
 * Numbers the moments at which an object can open and pairs each with its name as text.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// When an interactable object opens. Stored and exchanged as its 32-bit integer value.
enum class InteractTrigger : std::int32_t {
    None = 0,
    TileOpen = 1,
    Delay = 2,
    // Nights and days offer the same three choices, first, concrete and every, with each day value
    // 3 above its night counterpart: FirstNight is 3, FirstDay is 6.
    FirstNight = 3,
    ConcreteNight = 4,
    EveryNight = 5,
    FirstDay = 6,
    ConcreteDay = 7,
    EveryDay = 8
};
FRONTIER_ENUM(InteractTrigger, {InteractTrigger::None, "None"}, {InteractTrigger::TileOpen, "TileOpen"},
              {InteractTrigger::Delay, "Delay"}, {InteractTrigger::FirstNight, "FirstNight"},
              {InteractTrigger::ConcreteNight, "ConcreteNight"}, {InteractTrigger::EveryNight, "EveryNight"},
              {InteractTrigger::FirstDay, "FirstDay"}, {InteractTrigger::ConcreteDay, "ConcreteDay"},
              {InteractTrigger::EveryDay, "EveryDay"})

}  // namespace Game::Scripts
