#pragma once

#include <memory>

#include "framework/events/Event.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"

namespace Game::Scripts {

// What the HUD shows and changes of the running game: the current region's parameters and progress
// timers (made when missing), the stock, and the level-up window. The session answers
// (game/session/HudGameServices.cpp); tests may install their own.
class IHudGame {
public:
    virtual ~IHudGame() = default;
    // The current region's parameter of the type, created when missing; null while there is no game.
    virtual std::shared_ptr<GameParam> Param(GameParamType type) = 0;
    // The current region's progress timer of the type (PlayerLevel: the experience meter); null when none.
    virtual std::shared_ptr<GameProgress> Progress(GameParamType type) = 0;
    virtual void AddResource(GameParamType type, float amount) = 0;

    // The level-up window: whether it holds a reward waiting to be claimed, opening it, and its closed event
    // (null while there is no such window).
    virtual bool LevelUpRewardPending() = 0;
    virtual void OpenLevelUpWindow() = 0;
    virtual GeneralTools::Event<>* LevelUpWindowClosed() = 0;
};

}  // namespace Game::Scripts
