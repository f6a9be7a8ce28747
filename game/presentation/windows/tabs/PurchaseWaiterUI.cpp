#include "game/presentation/windows/tabs/PurchaseWaiterUI.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/BalanceAccess.h"
#include "game/core/enums/UnitType.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/windows/UpgradeRowTools.h"

namespace Game::Scripts {

using UpgradeRowTools::TextOf;
using UpgradeRowTools::Write;

void PurchaseWaiterUI::Init(std::shared_ptr<IUpgradeShop> shop,
                            std::shared_ptr<IRestaurantUpgrades> restaurant,
                            std::optional<StationKey> waiterPost) {
    _shop = std::move(shop);
    _restaurant = std::move(restaurant);
    _waiterPost = waiterPost;
    if (!_shop || !_restaurant || !_waiterPost) {
        _waiterPost.reset();
        _progressValue = 1.0f;
        Write(_increaseText, "Coming soon");
        Write(_name, "Coming soon");
        Write(_price, "Coming soon");
        UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(GameParamType::None));
        UpgradeRowTools::PaintMoneyButton(_purchaseButton.Get(), _buttonImage.Get(), false);
        return;
    }
    _unitCountParam = _shop->RegionParam(GameParamType::WaiterPurchased);
    _priceParam = _shop->RegionParam(GameParamType::UnitPrice);
    if (const auto price = PriceAt(Bought())) {
        _priceParam->SetValue(static_cast<float>(*price));
    }
    if (BaseButton* button = _purchaseButton.Get()) {
        Engine::Ref<PurchaseWaiterUI> self(this);
        button->SetCallback([self] {
            if (self) {
                self->OnPurchaseButtonClicked();
            }
        });
    }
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
    Write(_level, Engine::Format("Level {0}", _priceParam->Level()));
    const int entries = Entries();
    _progressValue =
        entries > 0 ? static_cast<float>(_priceParam->Level() - 1) / static_cast<float>(entries) : 1.0f;
    const auto price = PriceAt(Bought());
    if (price) {
        _priceParam->SetValue(static_cast<float>(*price));
    }
    const bool onSale = price && _progressValue < 1.0f && !_restaurant->IsBuilt(*_waiterPost);
    Write(_price, onSale ? Engine::Format("{0} <sprite name=Soft>", Price()) : std::string("Coming soon"));
    UpgradeRowTools::PaintMoneyButton(_purchaseButton.Get(), _buttonImage.Get(), Purchasable());
}

bool PurchaseWaiterUI::Purchasable() const {
    return _waiterPost && _priceParam && _progressValue < 1.0f && PriceAt(Bought()).has_value() &&
           !_restaurant->IsBuilt(*_waiterPost) &&
           _shop->IsEnough(GameParamType::Soft, static_cast<float>(Price()));
}

int PurchaseWaiterUI::Price() const {
    return _priceParam ? _priceParam->IntValue() : 0;
}

void PurchaseWaiterUI::OnPurchaseButtonClicked() {
    // Re-checked at the click: the stock may have fallen, the post may have been built meanwhile; the
    // waiter is delivered only once the money is taken.
    UpdateItem();
    if (!Purchasable() || !_shop->SpendAll({ResourceValue{GameParamType::Soft, Price()}})) {
        UpdateItem();
        return;
    }
    _unitCountParam->SetValue(static_cast<float>(Bought() + 1));
    if (BaseButton* button = _purchaseButton.Get()) {
        UpgradeRowTools::PunchButton(*button, _punch);
    }
    _onPurchase.Invoke();
    GameServices::Current().LightHaptic();
}

void PurchaseWaiterUI::Clear() {
    _onPurchase.Clear();
    if (BaseButton* button = _purchaseButton.Get()) {
        button->SetCallback(nullptr);
    }
    _punch.Kill(true);
    _waiterPost.reset();
    _shop.reset();
    _restaurant.reset();
    _unitCountParam.reset();
    _priceParam.reset();
}

const std::string& PurchaseWaiterUI::NameText() const {
    return TextOf(_name);
}
const std::string& PurchaseWaiterUI::PriceText() const {
    return TextOf(_price);
}
const std::string& PurchaseWaiterUI::LevelText() const {
    return TextOf(_level);
}
const std::string& PurchaseWaiterUI::IncreaseText() const {
    return TextOf(_increaseText);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::PurchaseWaiterUI)
