#pragma once

#include "game/presentation/tutorial/ITutorialGame.h"

namespace Game::Scripts {

// The tutorials' view of the running game: the game model's flags and player, the saved game, the map's
// coin spot, the coin container and the stations marked for the tutorials with the anchors and storages
// of their restaurant views.
class TutorialGameServices final : public ITutorialGame {
public:
    bool HasFlag(GameFlag flag) override;
    void SetFlag(GameFlag flag) override;
    void Save() override;
    Engine::Transform* CoinSpot() override;
    void DropCoins(int count, const glm::vec3& position) override;
    PlayerArrow* GetPlayerArrow() override;
    // The kitchen's tray has no station of its own: its view inside the tutorial kitchen's view answers.
    BasePointView* TutorialStation(PointType type) override;
    // The view's own anchor where it has one, else the view's transform.
    Engine::Transform* StackParent(PointType type) override;
    Engine::Transform* SpawnPoint(PointType type) override;
    // The storage the station's view gives its carriers; an unbuilt station has none and keeps nothing.
    void SetStorageBlocked(PointType type, bool blocked) override;
    Engine::Transform* ArrowContainer() override;
};

}  // namespace Game::Scripts
