#pragma once

#include "game/presentation/tutorial/ITutorialGame.h"

namespace Game::Scripts {

// The tutorials' view of the running game: the game model's flags and player, the saved game, the map's
// coin spot, the coin container and the stations marked for the tutorials.
class TutorialGameServices final : public ITutorialGame {
public:
    bool HasFlag(GameFlag flag) override;
    void SetFlag(GameFlag flag) override;
    void Save() override;
    Engine::Transform* CoinSpot() override;
    void DropCoins(int count, const glm::vec3& position) override;
    PlayerArrow* GetPlayerArrow() override;
    BasePointView* TutorialStation(PointType type) override;
    // The restaurant's station views do not exist yet: the station's own transform stands in for both.
    Engine::Transform* StackParent(PointType type) override;
    Engine::Transform* SpawnPoint(PointType type) override;
    // The restaurant's storages do not exist yet: nothing to block.
    void SetStorageBlocked(PointType /*type*/, bool /*blocked*/) override {}
    Engine::Transform* ArrowContainer() override;
};

}  // namespace Game::Scripts
