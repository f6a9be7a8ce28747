#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Color.h"
#include "game/world/TileData.h"

namespace Game::Scripts {

// What the tiles need of the running game, in one place: the current region's saved tile records, the
// experience a paid tile grants, the day/night state, feedback and the balance's numbers.
class TileWorld {
public:
    // The current region's kept record of the tile, or null.
    static std::shared_ptr<TileData> SavedRecord(int tileId);
    // Keeps the record with the region's tiles unless one with its id is kept already; the tile and the
    // saved game then share it, so every change is saved.
    static void KeepRecord(const std::shared_ptr<TileData>& record);

    // The balance's experience per paid tile, granted to the current region's player level.
    static int ExperiencePerTile();
    static void GrantExperience(int amount, const glm::vec3& from);

    static bool IsNight();
    static Engine::Color NightColor();
    // Seconds of the day/night tint.
    static float TransitionTime();

    // The effect and the medium haptic pulse of a tile that has just been paid.
    static void ShowOpened(const glm::vec3& position);
};

}  // namespace Game::Scripts
