#pragma once

#include <memory>

#include "game/presentation/hud/IHudGame.h"

namespace Game::Scripts {

// The installed answers: the running game's unless a test installed others.
class HudGame {
public:
    static IHudGame& Current();
    static void SetRunningGame(std::shared_ptr<IHudGame> game);
    // Null puts the running game's back.
    static void Install(std::shared_ptr<IHudGame> game);
};

}  // namespace Game::Scripts
