#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// The description text of a character parameter in the upgrade rows.
struct ParamDescription {
    GameParamType ParamType{};
    std::string Description;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "ParamType";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(ParamDescription, ParamType),
                          FRONTIER_FIELD(ParamDescription, Description)};
    }
};

}  // namespace Game::Scripts
