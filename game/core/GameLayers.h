#pragma once

#include <cstdint>

namespace Game::Scripts {

// The physics layers that code tests, and their masks (1 shifted left by the layer). Allies have no mask.
struct GameLayers {
    static constexpr int PLAYER_LAYER = 6;
    static constexpr int WALL_LAYER = 7;
    static constexpr int STORAGE_LAYER = 8;
    static constexpr int ENEMY_LAYER = 13;
    static constexpr int REGENERATION_LAYER = 14;
    static constexpr int ALLY_LAYER = 17;

    static constexpr std::int32_t PLAYER_MASK = 1 << PLAYER_LAYER;
    static constexpr std::int32_t WALL_MASK = 1 << WALL_LAYER;
    static constexpr std::int32_t STORAGE_MASK = 1 << STORAGE_LAYER;
    static constexpr std::int32_t ENEMY_MASK = 1 << ENEMY_LAYER;
    static constexpr std::int32_t REGENERATION_MASK = 1 << REGENERATION_LAYER;
};

static_assert(GameLayers::PLAYER_MASK == 64 && GameLayers::WALL_MASK == 128 &&
              GameLayers::STORAGE_MASK == 256 && GameLayers::ENEMY_MASK == 8192 &&
              GameLayers::REGENERATION_MASK == 16384);

}  // namespace Game::Scripts
