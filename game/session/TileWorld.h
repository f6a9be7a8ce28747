#pragma once

#include "game/core/interfaces/ITileWorld.h"

namespace Game::Scripts {

// The running game's answers to the tiles: the registered game model's current region, the balance, the
// settings and the game's own payer and flights (GameSpendServices). Set as the running game's tile
// services at start-up (GameServices::Tiles()).
class TileWorld final : public ITileWorld {
public:
    std::shared_ptr<TileData> SavedRecord(int tileId) override;
    void KeepRecord(const std::shared_ptr<TileData>& record) override;
    int ExperiencePerTile() override;
    void GrantExperience(int amount, const glm::vec3& from) override;
    // Whether the day/night cycle is in its night.
    bool IsNight() override;
    Engine::Color NightColor() override;
    float TransitionTime() override;
    void ShowOpened(const glm::vec3& position) override;
    std::shared_ptr<ISpendPayer> SpendPayer() override;
    std::shared_ptr<ISpendFlights> SpendFlights() override;
};

}  // namespace Game::Scripts
