#pragma once

#include <memory>
#include <optional>

#include "framework/events/Event.h"
#include "game/core/interfaces/IPurchaseUI.h"
#include "game/core/interfaces/IRestaurantUpgrades.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/windows/UpgradeRowUI.h"

namespace Game::Scripts {

// A restaurant row that sells the waiter of an unbuilt waiter post for money. The price of the n-th
// waiter of the region is the balance's WaitersPrice entry n (the region's UnitPrice holds it, its
// WaiterPurchased counts them); once every entry is bought, or for a post that is built already, the row
// says "Coming soon" and cannot be bought.
class PurchaseWaiterUI : public UpgradeRowUI, public IPurchaseUI {
public:
    // Binds the row to the waiter post; without one the row says "Coming soon".
    void Init(std::shared_ptr<IUpgradeShop> shop, std::shared_ptr<IRestaurantUpgrades> restaurant,
              std::optional<StationKey> waiterPost);
    void UpdateItem() override;
    // Drops the purchase handlers and the button's callback (the row goes back to the pool).
    void Clear();

    GeneralTools::Event<>& OnPurchase() override { return _onPurchase; }

    const std::optional<StationKey>& WaiterPost() const { return _waiterPost; }
    bool Purchasable() const;

private:
    void OnPurchaseButtonClicked() override;
    // The waiters bought in the region and the number of prices the balance lists.
    int Bought() const;
    static int Entries();
    // The price of the next waiter; none once every entry is bought.
    static std::optional<int> PriceAt(int bought);

    std::shared_ptr<IRestaurantUpgrades> _restaurant;
    std::shared_ptr<GameParam> _unitCountParam;
    std::optional<StationKey> _waiterPost;
    GeneralTools::Event<> _onPurchase;
};

}  // namespace Game::Scripts
