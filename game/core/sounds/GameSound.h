#pragma once

#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameSoundType.h"

namespace Game::Scripts {

// A sound of the game by kind: the finished clip ("Sounds/<Clip>.wav") played for a GameSoundType.
struct GameSound {
    GameSoundType Type = GameSoundType::None;
    std::string Clip;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(GameSound, Type), FRONTIER_FIELD(GameSound, Clip)};
    }
};

}  // namespace Game::Scripts
