#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// How an ad back end says a video ended.
enum class AdWatchType : std::int32_t {
    Watched = 0,
    Clicked = 1,
    Canceled = 2,
    ErrorLoaded = 3,
    ErrorDisplay = 4
};
FRONTIER_ENUM(AdWatchType, {AdWatchType::Watched, "Watched"}, {AdWatchType::Clicked, "Clicked"},
              {AdWatchType::Canceled, "Canceled"}, {AdWatchType::ErrorLoaded, "ErrorLoaded"},
              {AdWatchType::ErrorDisplay, "ErrorDisplay"})

}  // namespace Game::Scripts
