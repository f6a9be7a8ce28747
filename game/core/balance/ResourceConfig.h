#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// One resource of the resource table (HUD inventory, respawn loss, level clear).
struct ResourceConfig {
    GameParamType ResourceType{};

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "ResourceType";
    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(ResourceConfig, ResourceType)}; }
};

}  // namespace Game::Scripts
