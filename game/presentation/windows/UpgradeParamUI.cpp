/*
 * Draws one row of the player's upgrades and sells its steps. Init settles the price type, hooks
 * the button and finds the price progression; UpdateItem then reads the region's price parameter,
 * derives _progressValue and _isFree and draws from them. Purchasable judges by those stored
 * values, so they must be fresh when it is asked. A purchase raises the price level first, then
 * the player's parameter, and then tells the listeners.
 */
#include "game/presentation/windows/UpgradeParamUI.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/windows/UpgradeRowTools.h"

namespace Game::Scripts {

using UpgradeRowTools::Write;

// Both outputs are written only when the result is true; otherwise they keep what they held.
bool UpgradeParamUI::RowOf(GameParamType upgraded, std::string& name, GameParamType& price) {
    switch (upgraded) {
        case GameParamType::Speed:
            name = "Move Speed";
            price = GameParamType::SpeedPrice;
            return true;
        case GameParamType::Capacity:
            name = "";
            price = GameParamType::CapacityPrice;
            return true;
        case GameParamType::Health:
            name = "Health";
            price = GameParamType::HealthPrice;
            return true;
        case GameParamType::Agility:
            name = "Attack Speed";
            price = GameParamType::AgilityPrice;
            return true;
        case GameParamType::Leadership:
            name = "Leadership";
            price = GameParamType::LeadershipPrice;
            return true;
        default:
            return false;
    }
}

void UpgradeParamUI::Init(std::shared_ptr<IUpgradeShop> shop, std::shared_ptr<GameParam> gameParam) {
    _shop = std::move(shop);
    _upgradeParam = std::move(gameParam);
    if (!_upgradeParam) {
        ShowComingSoon();
        return;
    }
    if (!_shop) {
        return;
    }
    std::string name;
    // Fills _priceType as well, which the progression lookup below depends on.
    if (!RowOf(_upgradeParam->Type(), name, _priceType)) {
        Engine::Log::Error("No upgrade row for the parameter {0}", Engine::EnumName(_upgradeParam->Type()));
        Owner()->SetActive(false);
        return;
    }
    HookPurchaseButton();
    Write(_name, name);
    UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(_upgradeParam->Type()));
    _priceProgression = UpgradeRowTools::PlayerPriceProgression(_priceType);
    // The pointer stays null, and UpdateItem and the click handler both test it and do nothing.
    if (_priceProgression == nullptr) {
        return;
    }
    UpdateItem();
}

void UpgradeParamUI::ShowComingSoon() {
    if (BaseButton* button = _purchaseButton.Get()) {
        button->Owner()->SetActive(false);
    }
    WriteComingSoon(true);
}

void UpgradeParamUI::UpdateItem() {
    if (!_shop || !_upgradeParam || _priceProgression == nullptr) {
        return;
    }
    _priceParam = _shop->RegionParam(_priceType);
    const auto [current, next] = UpgradeRowTools::PlayerStepOf(*_shop, *_upgradeParam);
    WriteIncrease(current, next, _upgradeParam->Type() == GameParamType::Capacity);
    WriteLevel(_priceParam->Level());
    // The order from here matters: DrawPrice needs _progressValue and may replace the increase
    // text written above, and it sets _isFree, which Purchasable reads for the button.
    _progressValue = ProgressAt(_priceParam->Level(), _priceProgression->MaxLevel);
    DrawPrice(current);
    PaintMoneyButton(Purchasable());
}

void UpgradeParamUI::DrawPrice(double current) {
    _isFree = _shop->HasFlag(GameFlag::FreeSkillUpgrade);
    if (_progressValue < 1.0f) {
        // The price follows the number of steps bought, so level 3 costs GetValue(3). It is stored
        // in the parameter before Price() is asked.
        _priceParam->SetValue(_priceProgression->GetValue(_priceParam->Level()));
        Write(_price, _isFree ? "Free" : Engine::Format("{0}<sprite name=Soft>", Price()));
        return;
    }
    // At the limit no step is left, so the value reached replaces the increase and no price is
    // computed.
    Write(_increaseText, Engine::Format("Max    {0}", UpgradeRowTools::Rounded(current)));
    Write(_price, "Coming soon");
}

bool UpgradeParamUI::Purchasable() const {
    // A finished row is not for sale even when the step would be free; a free step skips the money
    // test.
    return _priceParam && _progressValue < 1.0f && (_isFree || CanPay());
}

void UpgradeParamUI::OnPurchaseButtonClicked() {
    if (!_shop || _priceProgression == nullptr) {
        return;
    }
    // The stock may have fallen since the last redraw (a repair, a death): the click buys only what the
    // game's state allows now, and otherwise only shows that state.
    UpdateItem();
    if (!Purchasable()) {
        return;
    }
    // A free step never calls Pay. If payment fails, no level has been raised yet, so a redraw is
    // enough.
    if (!_isFree && !Pay()) {
        UpdateItem();
        return;
    }
    // One purchase uses up the free step.
    _shop->ClearFlag(GameFlag::FreeSkillUpgrade);
    _isFree = false;
    // Raised before OnPurchase, so a listener that redraws the row gets the next price: after a
    // purchase at level 3, GetValue(4).
    _priceParam->IncLevel();
    _shop->UpgradePlayerParam(_upgradeParam->Type());
    PunchPurchaseButton();
    OnPurchase.Invoke();
    GeneralTools::AppEventsProvider::TriggerEvent(GameEvents::UpgradeSkill, {});
    GameServices::Current().LightHaptic();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeParamUI)
