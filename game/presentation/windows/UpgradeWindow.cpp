/*
 * Runs a window of upgrade tabs: StartMe hands the shop and the restaurant to the tab contents
 * once, and Open stops the game input, refreshes the tabs and reports the opening as an event. It
 * can also tell whether the café tab has anything to sell.
 */
#include "game/presentation/windows/UpgradeWindow.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/windows/tabs/BaseTabContent.h"
#include "game/presentation/windows/tabs/UpgradeCafeTabContent.h"

namespace Game::Scripts {

void UpgradeWindow::StartMe(std::shared_ptr<IUpgradeShop> shop,
                            std::shared_ptr<IRestaurantUpgrades> restaurant) {
    // A call without a shop does not count as the start, so a later one can still bind the
    // contents.
    if (_started || !shop) {
        return;
    }
    _started = true;
    _shop = std::move(shop);
    for (BaseTabContent* content : Owner()->GetComponentsInChildren<BaseTabContent>(true)) {
        // The restaurant is copied, not moved, because several contents may need it. Binding comes
        // before the tabs start, so they start with bound contents.
        content->Bind(Owner(), _shop, restaurant);
    }
    for (const auto& tabs : _tabWindows) {
        if (TabWindow* live = tabs.Get()) {
            live->StartMe();
        }
    }
    BaseWindow::StartMe();
}

GeneralTools::UI::BaseUI& UpgradeWindow::Open() {
    if (_shop) {
        _shop->InputOff();
    }
    UpdateTabs();
    GeneralTools::AppEventsProvider::TriggerEvent(GameEvents::OpenUpgradeWindow, {});
    return BaseWindow::Open();
}

void UpgradeWindow::Close() {
    if (_shop && IsOpened()) {
        _shop->InputOn();
    }
    BaseWindow::Close();
}

bool UpgradeWindow::SellsRestaurant() const {
    const auto* cafe = Content<UpgradeCafeTabContent>();
    if (!_started || cafe == nullptr) {
        return false;
    }
    const auto& rows = cafe->PointItems();
    // One waiter row is enough; otherwise some point row must have its stations standing, and
    // empty references do not count.
    return !cafe->WaitersItems().empty() ||
           std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row && row->StationsStand(); });
}

void UpgradeWindow::UpdateTabs() {
    for (const auto& tabs : _tabWindows) {
        if (TabWindow* live = tabs.Get()) {
            live->UpdateTab();
        }
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeWindow)
