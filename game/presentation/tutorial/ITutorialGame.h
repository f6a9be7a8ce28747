#pragma once

#include <glm/vec3.hpp>

#include "game/core/enums/GameFlag.h"
#include "game/core/enums/PointType.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class BasePointView;
class PlayerArrow;

// What the tutorials ask of the running game; the composition layer answers, tests may answer themselves.
class ITutorialGame {
public:
    virtual ~ITutorialGame() = default;

    virtual bool HasFlag(GameFlag flag) = 0;
    virtual void SetFlag(GameFlag flag) = 0;
    virtual void Save() = 0;
    // The map's spot where the first tutorial drops its coins; null without a map or a spot.
    virtual Engine::Transform* CoinSpot() = 0;
    // Drops coins that wait to be picked up (not collected by themselves).
    virtual void DropCoins(int count, const glm::vec3& position) = 0;
    // The arrow at the player's feet; null while there is no player view.
    virtual PlayerArrow* GetPlayerArrow() = 0;
    // The station of the type that the map marks as the tutorials' one (tutorial id 0); null when none.
    virtual BasePointView* TutorialStation(PointType type) = 0;
    // Where a station shows the items it holds, and where it hands items out.
    virtual Engine::Transform* StackParent(PointType type) = 0;
    virtual Engine::Transform* SpawnPoint(PointType type) = 0;
    // Stops (or lets again) the player's exchange of items with the station.
    virtual void SetStorageBlocked(PointType type, bool blocked) = 0;
    // The scene's parent of the tutorial arrow.
    virtual Engine::Transform* ArrowContainer() = 0;
};

}  // namespace Game::Scripts
