#pragma once

#include <memory>

#include "game/core/enums/GameParamType.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// What the level-up and army windows ask of the running game: the current region's parameters and
// stock, and the player's input. The session hands its answer to the windows when it sets them up; a
// window without one does nothing that needs the game.
class IWindowServices {
public:
    virtual ~IWindowServices() = default;

    // The current region's parameter, created when missing; null while there is no game.
    virtual std::shared_ptr<GameParam> RegionParam(GameParamType type) = 0;
    // Adding zero or less changes nothing; spending more than is held changes nothing.
    virtual void AddResource(GameParamType type, float amount) = 0;
    virtual void SpendResource(GameParamType type, float amount) = 0;
    virtual bool IsEnough(GameParamType type, float amount) = 0;
    // The player's steering on (windows closed) or off (a window wants the player to stop).
    virtual void SetInput(bool on) = 0;
};

}  // namespace Game::Scripts
