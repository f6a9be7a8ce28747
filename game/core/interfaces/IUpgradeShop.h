#pragma once

#include <memory>
#include <vector>

#include "game/core/balance/ResourceValue.h"
#include "game/core/enums/GameFlag.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/enums/MiningToolType.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// What the character and tool upgrade windows need of the running game: the current region's prices and
// levels, the stock, the free-upgrade flags, the player's upgradable parameters, the tools and the input.
// The composition layer answers for the running game; tests may answer with their own.
class IUpgradeShop {
public:
    virtual ~IUpgradeShop() = default;

    // The current region's parameter of that type; a missing one is created (value 0, level 1).
    virtual std::shared_ptr<GameParam> RegionParam(GameParamType type) = 0;
    virtual bool IsEnough(GameParamType type, float amount) = 0;
    // Takes every item of the cost, or nothing at all when the stock does not cover each of them; true
    // when it took them.
    virtual bool SpendAll(const std::vector<ResourceValue>& cost) = 0;

    virtual bool HasFlag(GameFlag flag) = 0;
    virtual void ClearFlag(GameFlag flag) = 0;

    // The player's parameter of that type (created when missing); null while there is no player.
    virtual std::shared_ptr<GameParam> PlayerParam(GameParamType type) = 0;
    // The value the player's parameter would have at that level; 0 while there is no player.
    virtual double PlayerParamValue(GameParamType type, int level) = 0;
    // One purchase of the player's parameter: the value of the next level, then the level.
    virtual void UpgradePlayerParam(GameParamType type) = 0;
    // Raises the tool's level by one.
    virtual void UpgradeTools(MiningToolType tool) = 0;

    virtual void InputOn() = 0;
    virtual void InputOff() = 0;
};

}  // namespace Game::Scripts
