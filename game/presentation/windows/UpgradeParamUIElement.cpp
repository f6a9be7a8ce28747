/*
 * Binds one parameter of the player to a row that shows its gain, level and price, and sells it
 * one level at a time. Init looks up the price parameter's type and its progression, and Redraw
 * does nothing until both the binding and the progression are there. Redraw computes the price,
 * stores it in the region's price parameter and judges from it whether the button is on. A click
 * goes through Redraw again before it pays, raises the level and tells the listeners.
 */
#include "game/presentation/windows/UpgradeParamUIElement.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/BalanceAccess.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/windows/UpgradeRowTools.h"

namespace Game::Scripts {

using UpgradeRowTools::TextOf;
using UpgradeRowTools::Write;

// A further parameter needs its own case here, otherwise Init logs it and leaves the row at
// "Coming soon".
GameParamType UpgradeParamUIElement::PriceTypeOf(GameParamType upgraded) {
    switch (upgraded) {
        case GameParamType::Speed:
            return GameParamType::SpeedPrice;
        case GameParamType::Health:
            return GameParamType::HealthPrice;
        case GameParamType::Agility:
            return GameParamType::AgilityPrice;
        case GameParamType::Leadership:
            return GameParamType::LeadershipPrice;
        default:
            return GameParamType::None;
    }
}

void UpgradeParamUIElement::Init(std::shared_ptr<IUpgradeShop> shop, std::shared_ptr<GameParam> gameParam) {
    _shop = std::move(shop);
    _upgradeParam = std::move(gameParam);
    // Cleared before the early returns below: Redraw and Purchasable test this pointer, so a row
    // bound again without a price cannot sell by its former progression.
    _priceProgression = nullptr;
    if (!_upgradeParam || !_shop) {
        ShowComingSoon();
        UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(GameParamType::None));
        Write(_name, "Coming soon");
        return;
    }
    const GameParamType type = _upgradeParam->Type();
    Write(_name, Engine::Format("{0}", Engine::EnumName(type)));
    UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(type));
    _priceType = PriceTypeOf(type);
    if (_priceType == GameParamType::None) {
        Engine::Log::Error("No upgrade row for the parameter {0}", Engine::EnumName(type));
        ShowComingSoon();
        return;
    }
    // Points into the balance's own list, so it is not owned here and holds only while that list
    // stays in place.
    _priceProgression = UpgradeRowTools::PlayerPriceProgression(_priceType);
    if (_priceProgression == nullptr) {
        ShowComingSoon();
        return;
    }
    HookPurchaseButton();
    const auto& descriptions = CurrentBalance().ParamDescriptions;
    const auto description =
        std::find_if(descriptions.begin(), descriptions.end(),
                     [type](const ParamDescription& row) { return row.ParamType == type; });
    if (description != descriptions.end()) {
        Write(_description, description->Description);
    }
    Redraw();
}

void UpgradeParamUIElement::ShowComingSoon() {
    // Progress 1 is the maximum, which makes Purchasable refuse as well as the button.
    _progressValue = 1.0f;
    WriteComingSoon(false);
    if (BaseButton* button = _purchaseButton.Get()) {
        button->SetInteractable(false);
    }
}

void UpgradeParamUIElement::Redraw() {
    if (!_shop || !_upgradeParam || _priceProgression == nullptr) {
        return;
    }
    _priceParam = _shop->RegionParam(_priceType);
    const auto [current, next] = UpgradeRowTools::PlayerStepOf(*_shop, *_upgradeParam);
    // The gain is rounded after the subtraction: a step from 1.004 to 1.016 reads 1 and +0.01,
    // where subtracting the rounded values would give 0.02.
    Write(_increaseText,
          Engine::Format("increase {0} <color=green>+{1}</color>", UpgradeRowTools::Rounded(current),
                         UpgradeRowTools::Rounded(next - current)));
    WriteLevel(_priceParam->Level());
    // With a MaxLevel of 10, level 1 gives 0, level 10 gives 0.9 and still sells, and level 11
    // gives 1.
    _progressValue = ProgressAt(_priceParam->Level(), _priceProgression->MaxLevel);
    if (_progressValue < 1.0f) {
        // Stored before Price() is read, because the text, CanPay and Pay all take the amount from
        // this parameter.
        _priceParam->SetValue(_priceProgression->GetValue(_priceParam->Level()));
        Write(_price, Engine::Format("{0}<sprite name=Soft>", Price()));
    } else {
        Write(_price, "Coming soon");
    }
    // Comes last, since Purchasable reads the progress and the price set above.
    if (BaseButton* button = _purchaseButton.Get()) {
        button->SetInteractable(Purchasable());
    }
}

bool UpgradeParamUIElement::Purchasable() const {
    // The order matters: CanPay uses the shop without testing it.
    return _shop && _priceParam && _priceProgression != nullptr && _progressValue < 1.0f && CanPay();
}

void UpgradeParamUIElement::OnPurchaseButtonClicked() {
    // Re-checked at the click, and the step is given only once the money is taken.
    Redraw();
    // Pay runs only when Purchasable agrees, so nothing is taken at the maximum.
    if (!Purchasable() || !Pay()) {
        Redraw();
        return;
    }
    _priceParam->IncLevel();
    _shop->UpgradePlayerParam(_upgradeParam->Type());
    GeneralTools::AppEventsProvider::TriggerEvent(GameEvents::UpgradeSkill, {});
    // Raised last, so that listeners find the new level in place.
    OnPurchase.Invoke();
}

const std::string& UpgradeParamUIElement::DescriptionText() const {
    return TextOf(_description);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeParamUIElement)
