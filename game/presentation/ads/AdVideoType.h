/*
 * Pairs each video kind with a fixed integer and a text name; a new kind needs an entry in both
 * lists.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The kinds of advertising video.
enum class AdVideoType : std::int32_t { Reward = 0, Interstitial = 1, Banner = 2 };
FRONTIER_ENUM(AdVideoType, {AdVideoType::Reward, "Reward"}, {AdVideoType::Interstitial, "Interstitial"},
              {AdVideoType::Banner, "Banner"})

}  // namespace Game::Scripts
