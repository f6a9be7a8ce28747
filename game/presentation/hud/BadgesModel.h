#pragma once

#include <map>
#include <vector>

#include "framework/model/BaseModel.h"
#include "game/presentation/hud/BadgeNotificationType.h"

namespace Game::Scripts {

// The counts behind the HUD's badges. Nothing in the game raises a count yet, so a badge update clears it
// and shows 0. Not registered with the running game.
class BadgesModel : public GeneralTools::Model::BaseModel {
public:
    // The base's frame update stays reachable next to the badge update.
    using BaseModel::Update;

    BaseModel* Start() override;
    // Clears the type's count and redraws its badges on the HUD with it; None does so for every type.
    void UpdateBadge(BadgeNotificationType type);

    // The stored count, 0 when none is stored.
    int Count(BadgeNotificationType type) const;
    const std::vector<BadgeNotificationType>& AllTypes() const { return _allTypes; }

private:
    void UpdateBadgeCounts(BadgeNotificationType type);
    void ClearAndRedraw(BadgeNotificationType type);
    static int CalculateBadgeCount(BadgeNotificationType /*type*/) { return 0; }
    void SetCount(BadgeNotificationType type, int count);

    std::map<BadgeNotificationType, int> _counts;
    std::vector<BadgeNotificationType> _allTypes;
    bool _started = false;
};

}  // namespace Game::Scripts
