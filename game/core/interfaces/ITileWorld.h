#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Color.h"
#include "game/core/interfaces/ISpendFlights.h"
#include "game/core/interfaces/ISpendPayer.h"
#include "game/core/save/TileData.h"

namespace Game::Scripts {

// What the tiles of a region need of the running game, in one place: the current region's saved tile
// records, the experience a paid tile grants, the day/night state, feedback, the balance's numbers and the
// payer and flights of a paying-in zone. Reached through GameServices::Tiles().
class ITileWorld {
public:
    virtual ~ITileWorld() = default;

    // The current region's kept record of the tile, or null.
    virtual std::shared_ptr<TileData> SavedRecord(int tileId) = 0;
    // Keeps the record with the region's tiles unless one with its id is kept already; the tile and the
    // saved game then share it, so every change is saved.
    virtual void KeepRecord(const std::shared_ptr<TileData>& record) = 0;

    // The balance's experience per paid tile, granted to the current region's player level.
    virtual int ExperiencePerTile() = 0;
    virtual void GrantExperience(int amount, const glm::vec3& from) = 0;

    virtual bool IsNight() = 0;
    virtual Engine::Color NightColor() = 0;
    // Seconds of the day/night tint.
    virtual float TransitionTime() = 0;

    // The effect and the medium haptic pulse of a tile that has just been paid.
    virtual void ShowOpened(const glm::vec3& position) = 0;

    // The payer of a paying-in zone (the player and the game's stock), null while there is no game; and
    // how its takes fly to the zone.
    virtual std::shared_ptr<ISpendPayer> SpendPayer() = 0;
    virtual std::shared_ptr<ISpendFlights> SpendFlights() = 0;
};

}  // namespace Game::Scripts
