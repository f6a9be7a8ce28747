/*
 * Runs a shop row that takes money for the next waiter of the region and counts the purchase;
 * building the post is left to whoever listens to OnPurchase. Init binds the row to a post,
 * UpdateItem fetches the region's parameters again and redraws, and a click redraws, checks, pays,
 * counts and then notifies. The price comes from the balance's list, indexed by the number of
 * waiters already bought. Clear undoes the binding before the row is pooled.
 */
#include "game/presentation/windows/tabs/PurchaseWaiterUI.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/BalanceAccess.h"
#include "game/core/enums/UnitType.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/windows/UpgradeRowTools.h"

namespace Game::Scripts {

using UpgradeRowTools::Write;

void PurchaseWaiterUI::Init(std::shared_ptr<IUpgradeShop> shop,
                            std::shared_ptr<IRestaurantUpgrades> restaurant,
                            std::optional<StationKey> waiterPost) {
    _shop = std::move(shop);
    _restaurant = std::move(restaurant);
    _waiterPost = waiterPost;
    if (!_shop || !_restaurant || !_waiterPost) {
        // A post that came without a shop or restaurant is dropped too: UpdateItem and Purchasable
        // test the post first, so later calls stop before they reach a null pointer.
        _waiterPost.reset();
        _progressValue = 1.0f;
        WriteComingSoon(true);
        PaintMoneyButton(false);
        return;
    }
    _unitCountParam = _shop->RegionParam(GameParamType::WaiterPurchased);
    _priceParam = _shop->RegionParam(GameParamType::UnitPrice);
    if (const auto price = PriceAt(Bought())) {
        _priceParam->SetValue(static_cast<float>(*price));
    }
    HookPurchaseButton();
    UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(UnitType::Waiter));
    Write(_name, "Worker");
    Write(_increaseText, "Completion of visitor orders");
    Write(_level, "");
    UpdateItem();
}

int PurchaseWaiterUI::Bought() const {
    return _unitCountParam ? _unitCountParam->IntValue() : 0;
}

int PurchaseWaiterUI::Entries() {
    return static_cast<int>(CurrentBalance().WaitersPrice.size());
}

std::optional<int> PurchaseWaiterUI::PriceAt(int bought) {
    const auto& prices = CurrentBalance().WaitersPrice;
    // With prices 100, 150 and 200, two waiters bought give index 2 and so 200; three bought are
    // past the end and give no price.
    if (bought < 0 || bought >= static_cast<int>(prices.size())) {
        return std::nullopt;
    }
    return prices[static_cast<size_t>(bought)];
}

void PurchaseWaiterUI::UpdateItem() {
    if (!_waiterPost || !_priceParam) {
        return;
    }
    // Taken again at every redraw: a level change replaces the region's parameters.
    _unitCountParam = _shop->RegionParam(GameParamType::WaiterPurchased);
    _priceParam = _shop->RegionParam(GameParamType::UnitPrice);
    WriteLevel(_priceParam->Level());
    _progressValue = ProgressAt(_priceParam->Level(), Entries());
    const auto price = PriceAt(Bought());
    if (price) {
        _priceParam->SetValue(static_cast<float>(*price));
    }
    // Money plays no part here: a waiter the player cannot afford yet still shows its price, and
    // only the button's look depends on CanPay.
    const bool onSale = price && _progressValue < 1.0f && !_restaurant->IsBuilt(*_waiterPost);
    Write(_price, onSale ? Engine::Format("{0} <sprite name=Soft>", Price()) : std::string("Coming soon"));
    PaintMoneyButton(Purchasable());
}

bool PurchaseWaiterUI::Purchasable() const {
    return _waiterPost && _priceParam && _progressValue < 1.0f && PriceAt(Bought()).has_value() &&
           !_restaurant->IsBuilt(*_waiterPost) && CanPay();
}

void PurchaseWaiterUI::OnPurchaseButtonClicked() {
    // Re-checked at the click: the stock may have fallen, the post may have been built meanwhile; the
    // waiter is delivered only once the money is taken.
    UpdateItem();
    if (!Purchasable() || !Pay()) {
        UpdateItem();
        return;
    }
    // Counted before the event goes out, because the tab's handler redraws the rows at once and
    // PriceAt must already see the new count. With 1 bought, the redraw prices the third waiter.
    _unitCountParam->SetValue(static_cast<float>(Bought() + 1));
    PunchPurchaseButton();
    _onPurchase.Invoke();
    GameServices::Current().LightHaptic();
}

void PurchaseWaiterUI::Clear() {
    _onPurchase.Clear();
    if (BaseButton* button = _purchaseButton.Get()) {
        // Pooled rows are bound again later; handlers left here would answer for the former post.
        button->SetCallback(nullptr);
    }
    _punch.Kill(true);
    _waiterPost.reset();
    _shop.reset();
    _restaurant.reset();
    _unitCountParam.reset();
    _priceParam.reset();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::PurchaseWaiterUI)
