#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Direction in which a storage exchanges items. Stored and exchanged as its 32-bit integer value.
enum class StorageType : std::int32_t { None = 0, In = 1, Out = 2, InOut = 3 };
FRONTIER_ENUM(StorageType, {StorageType::None, "None"}, {StorageType::In, "In"}, {StorageType::Out, "Out"},
              {StorageType::InOut, "InOut"})

}  // namespace Game::Scripts
