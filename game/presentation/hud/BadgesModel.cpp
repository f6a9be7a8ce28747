/*
 * Keeps a count per badge type and passes it to the HUD. A request goes from UpdateBadge to
 * ClearAndRedraw, which calculates the count, stores it and hands it to the current HUD, if there
 * is one. A full refresh needs Start first, since that fills the list of types.
 */
#include "game/presentation/hud/BadgesModel.h"

#include "framework/ui/GameUI.h"
#include "game/presentation/hud/BaseHud.h"
#include "game/presentation/hud/HudContainer.h"

namespace Game::Scripts {

namespace {

BaseHud* CurrentHud() {
    HudContainer* container = GeneralTools::UI::GameUI::Get<HudContainer>();
    return container != nullptr ? container->GetHud(0) : nullptr;
}

}  // namespace

GeneralTools::Model::BaseModel* BadgesModel::Start() {
    // Emptied first, so that a second start does not list the types twice.
    _allTypes.clear();
    for (int value = static_cast<int>(BadgeNotificationType::None);
         value <= static_cast<int>(BadgeNotificationType::Research); ++value) {
        _allTypes.push_back(static_cast<BadgeNotificationType>(value));
    }
    _counts.clear();
    _started = true;
    return BaseModel::Start();
}

void BadgesModel::UpdateBadge(BadgeNotificationType type) {
    UpdateBadgeCounts(type);
}

int BadgesModel::Count(BadgeNotificationType type) const {
    const auto found = _counts.find(type);
    return found != _counts.end() ? found->second : 0;
}

void BadgesModel::UpdateBadgeCounts(BadgeNotificationType type) {
    if (type != BadgeNotificationType::None) {
        ClearAndRedraw(type);
        return;
    }
    // None is in this list too, but ClearAndRedraw handles a single type and does not come back
    // here, so the pass ends.
    for (BadgeNotificationType each : _allTypes) {
        ClearAndRedraw(each);
    }
}

void BadgesModel::ClearAndRedraw(BadgeNotificationType type) {
    const int count = CalculateBadgeCount(type);
    SetCount(type, count);
    // Runs even before the start, when SetCount stores nothing.
    if (BaseHud* hud = CurrentHud()) {
        hud->RedrawBadgeNotification(type, count);
    }
}

void BadgesModel::SetCount(BadgeNotificationType type, int count) {
    // The counts exist only once the model has started.
    if (_started) {
        _counts[type] = count;
    }
}

}  // namespace Game::Scripts
