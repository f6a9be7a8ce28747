#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/core/enums/SideType.h"

namespace Game::Scripts {

class ArmyDot;
class MobModel;

// The allied soldiers as the barracks and the soldier shop see them: the shop buys one and sends it to a
// slot, the barracks hands the waiting ones to the player's follow group.
class IArmySoldiers {
public:
    virtual ~IArmySoldiers() = default;

    // A new soldier of the side at the position, on its way to the slot; null when no view could be had.
    virtual std::shared_ptr<MobModel> SpawnSoldier(SideType side, const glm::vec3& at, ArmyDot& dot) = 0;
    // The live soldiers of the side.
    virtual int SoldierCount(SideType side) const = 0;
    // Whether the player's follow group takes one more member.
    virtual bool GroupCanTakeSoldier() const = 0;
    // The soldier leaves its slot and follows the player.
    virtual void JoinGroup(const std::shared_ptr<MobModel>& mob) = 0;
    // The soldiers bought in the current region, as saved; -1 while the region has no saved record.
    virtual int BoughtCount() const = 0;
    virtual void SetBoughtCount(int count) = 0;
};

}  // namespace Game::Scripts
