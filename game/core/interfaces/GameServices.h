#pragma once

#include <memory>

#include "game/core/interfaces/IGameServices.h"
#include "game/core/interfaces/ITileWorld.h"

namespace Game::Scripts {

// The one way the subsystems below the composition layer reach the running game. The composition layer
// (game/session) sets the running game's services once at start-up; tests install their own and Reset
// (also run by Engine::EngineLoop::Reset()) puts the running game's back. Until the running game's are set,
// null services answer: nothing changes, every level reads 1, there is no player and no container.
class GameServices {
public:
    static IGameServices& Current();
    static ITileWorld& Tiles();

    // Null puts the running game's services back.
    static void Install(std::shared_ptr<IGameServices> services);
    static void InstallTiles(std::shared_ptr<ITileWorld> tiles);

    // The running game's services, which Reset puts back; installs them now.
    static void SetRunningGame(std::shared_ptr<IGameServices> services, std::shared_ptr<ITileWorld> tiles);

    static void Reset();
};

}  // namespace Game::Scripts
