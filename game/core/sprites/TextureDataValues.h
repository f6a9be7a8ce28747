#pragma once

#include <string>
#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// A sprite of the shared resources under its key: Value names the sprite of the sheet.
struct TextureDataValues {
    std::string Key;
    std::string Value;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(TextureDataValues, Key), FRONTIER_FIELD(TextureDataValues, Value)};
    }
};

}  // namespace Game::Scripts
