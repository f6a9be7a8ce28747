#pragma once

#include "game/core/interfaces/IUpgradeShop.h"

namespace Game::Scripts {

// The running game's answers for the upgrade windows: the game model of the model registry, its current
// region and its player, taken at every call. Without a game model nothing changes and nothing is enough.
class GameUpgradeShop final : public IUpgradeShop {
public:
    std::shared_ptr<GameParam> RegionParam(GameParamType type) override;
    bool IsEnough(GameParamType type, float amount) override;
    bool SpendAll(const std::vector<ResourceValue>& cost) override;
    bool HasFlag(GameFlag flag) override;
    void ClearFlag(GameFlag flag) override;
    std::shared_ptr<GameParam> PlayerParam(GameParamType type) override;
    double PlayerParamValue(GameParamType type, int level) override;
    void UpgradePlayerParam(GameParamType type) override;
    void UpgradeTools(MiningToolType tool) override;
    void InputOn() override;
    void InputOff() override;
};

}  // namespace Game::Scripts
