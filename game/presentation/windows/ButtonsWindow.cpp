/*
 * Drives the soldier shop's price button and the button that takes the army along. RedrawPrice
 * picks the balance record for the next soldier and keeps a copy; CanBuy and the click work from
 * that copy, so a redraw has to come before a purchase can succeed. A click checks again, spends
 * the price, raises BuyMob and redraws.
 */
#include "game/presentation/windows/ButtonsWindow.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/BalanceAccess.h"

namespace Game::Scripts {

void ButtonsWindow::Init() {
    if (Plugins::GeneralTools::Scripts::UI::BaseButton* take = _takeArmyButton.Get()) {
        take->SetCallback([this] { OnTakeArmyButtonClicked(); });
        take->Owner()->SetActive(false);
    }
    if (Plugins::GeneralTools::Scripts::UI::BaseButton* buy = _buyMobButton.Get()) {
        buy->SetCallback([this] { OnBuyMobButtonClicked(); });
    }
    // The buy button is hidden through its panel, not on its own.
    if (Engine::SceneObject* panel = _buyUnit.Get()) {
        panel->SetActive(false);
    }
    BaseWindow::Init();
}

void ButtonsWindow::ActivateTakeArmyButton() {
    if (Plugins::GeneralTools::Scripts::UI::BaseButton* take = _takeArmyButton.Get()) {
        take->Owner()->SetActive(true);
    }
}

void ButtonsWindow::DeactivateTakeArmyButton() {
    if (Plugins::GeneralTools::Scripts::UI::BaseButton* take = _takeArmyButton.Get()) {
        take->Owner()->SetActive(false);
    }
}

void ButtonsWindow::ActivateBuyMobButton() {
    if (Engine::SceneObject* panel = _buyUnit.Get()) {
        panel->SetActive(true);
    }
    RedrawPrice();
}

void ButtonsWindow::DeactivateBuyMobButton() {
    if (Engine::SceneObject* panel = _buyUnit.Get()) {
        panel->SetActive(false);
    }
}

std::string ButtonsWindow::PriceText(const MobPrice& price) {
    std::string text = "Buy Unit<br>";
    for (const ResourceValue& item : price.Prices) {
        // An item of 50 becomes "50" followed by its icon at 120% size; the sprite is looked up by
        // the name of the resource's enum value.
        text += Engine::Format("{0}<size=120%><sprite name={1}></size>", item.Value,
                               Engine::EnumName(item.ResourceType));
    }
    return text;
}

void ButtonsWindow::RedrawPrice() {
    // The old record is dropped first, so a search without a match leaves no price to buy at.
    _priceConfig.reset();
    const auto shop = _shop.lock();
    // With 3 soldiers the record numbered 4 is sought; without a live shop the count is 0 and
    // number 1 is sought.
    const int next = (shop ? shop->PlayerSoldiers() : 0) + 1;
    for (const MobPrice& record : CurrentBalance().MobPrices) {
        if (record.Number == next) {
            _priceConfig = record;
            break;
        }
    }
    Plugins::GeneralTools::Scripts::UI::BaseButton* buy = _buyMobButton.Get();
    if (buy == nullptr) {
        return;
    }
    if (!_priceConfig) {
        buy->SetText("Coming soon");
        buy->SetInteractable(false);
        return;
    }
    buy->SetText(PriceText(*_priceConfig));
    buy->SetInteractable(CanBuy());
}

bool ButtonsWindow::CanBuy() const {
    const auto shop = _shop.lock();
    if (!_priceConfig || !_services || !shop || !shop->CanSell() || !shop->HasFreeSlot()) {
        return false;
    }
    // Each item is checked on its own against the stock; a price without items passes.
    for (const ResourceValue& item : _priceConfig->Prices) {
        if (!_services->IsEnough(item.ResourceType, static_cast<float>(item.Value))) {
            return false;
        }
    }
    return true;
}

void ButtonsWindow::OnBuyMobButtonClicked() {
    // The stock may have fallen since the button was drawn: all of the price or nothing.
    if (!CanBuy()) {
        RedrawPrice();
        return;
    }
    for (const ResourceValue& item : _priceConfig->Prices) {
        _services->SpendResource(item.ResourceType, static_cast<float>(item.Value));
    }
    // The price is already spent when the listeners run. The redraw comes after them so that it
    // can pick up a raised soldier count and the next price.
    BuyMob.Invoke();
    RedrawPrice();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ButtonsWindow)
