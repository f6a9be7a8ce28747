#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/interfaces/IRestaurantUpgrades.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/presentation/windows/tabs/TabWindow.h"

namespace Game::Scripts {

// The tabbed upgrade window of the restaurant: a player tab with the character upgrades and a restaurant
// tab with the stations' upgrades and the waiters. Game input stops while it is open.
class UpgradeWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseWindow::Init;
    using BaseWindow::StartMe;

    // Once per run, when the first level stands: hands the running game to every tab panel and starts the
    // tab windows in order (each selects its first tab). A later call changes nothing.
    void StartMe(std::shared_ptr<IUpgradeShop> shop, std::shared_ptr<IRestaurantUpgrades> restaurant);
    bool Started() const { return _started; }
    // Whether the restaurant tab sells anything on the current map: it has a restaurant.
    bool SellsRestaurant() const;
    // Stops game input, redraws every tab, posts OpenUpgradeWindow and opens.
    BaseUI& Open() override;
    // Gives game input back and closes.
    void Close() override;

    const std::vector<Engine::Ref<TabWindow>>& TabWindows() const { return _tabWindows; }
    // The first panel of that type below the window, or null.
    template <class TContent>
    TContent* Content() const {
        for (TContent* content : Owner()->GetComponentsInChildren<TContent>(true)) {
            return content;
        }
        return nullptr;
    }

    static constexpr auto Fields() {
        return std::tuple_cat(BaseWindow::Fields(),
                              std::tuple{Engine::Field("_tabWindows", &UpgradeWindow::_tabWindows)});
    }

private:
    void UpdateTabs();

    std::vector<Engine::Ref<TabWindow>> _tabWindows;
    std::shared_ptr<IUpgradeShop> _shop;
    bool _started = false;
};

}  // namespace Game::Scripts
