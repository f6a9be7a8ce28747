#pragma once

#include "game/core/interfaces/IArmySoldiers.h"

namespace Game::Scripts {

// The running game's soldiers for the barracks and the soldier shop: the soldier container, the player's
// follow group and the region's saved purchase count.
class ArmyGameServices final : public IArmySoldiers {
public:
    std::shared_ptr<MobModel> SpawnSoldier(SideType side, const glm::vec3& at, ArmyDot& dot) override;
    int SoldierCount(SideType side) const override;
    bool GroupCanTakeSoldier() const override;
    void JoinGroup(const std::shared_ptr<MobModel>& mob) override;
    int BoughtCount() const override;
    void SetBoughtCount(int count) override;
};

}  // namespace Game::Scripts
