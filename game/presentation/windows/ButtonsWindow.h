#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/balance/MobPrice.h"
#include "game/core/interfaces/IMobShop.h"
#include "game/core/interfaces/IWindowServices.h"

namespace Game::Scripts {

// The two army buttons by the barracks and the soldier shop: take the waiting soldiers along, and buy the
// next soldier at its price. A purchase pays every price item or none: the click checks again that the
// price is affordable, the barracks has a free slot and the shop can sell.
class ButtonsWindow : public GeneralTools::UI::BaseWindow {
public:
    // The running game's stock; without it nothing can be bought.
    void SetServices(std::shared_ptr<IWindowServices> services) { _services = std::move(services); }
    // Wires both buttons; both start hidden.
    void Init() override;

    void ActivateTakeArmyButton();
    void DeactivateTakeArmyButton();
    // Shows the buy panel with the next soldier's price.
    void ActivateBuyMobButton();
    void DeactivateBuyMobButton();
    void OnTakeArmyButtonClicked() { TakeArmy.Invoke(); }
    void OnBuyMobButtonClicked();
    // The next soldier's price on the button, usable when affordable with a free slot; "Coming soon"
    // without a price for that soldier.
    void RedrawPrice();

    // The shop whose panel shows (the last one to show it answers the button); held weakly.
    void SetShop(std::weak_ptr<IMobShop> shop) { _shop = std::move(shop); }
    const std::weak_ptr<IMobShop>& Shop() const { return _shop; }
    const std::optional<MobPrice>& PriceConfig() const { return _priceConfig; }
    Plugins::GeneralTools::Scripts::UI::BaseButton* BuyMobButton() const { return _buyMobButton.Get(); }
    Plugins::GeneralTools::Scripts::UI::BaseButton* TakeArmyButton() const { return _takeArmyButton.Get(); }

    static std::string PriceText(const MobPrice& price);

    GeneralTools::Event<> TakeArmy;
    GeneralTools::Event<> BuyMob;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseWindow::Fields(),
                              std::tuple{Engine::Field("_takeArmyButton", &ButtonsWindow::_takeArmyButton),
                                         Engine::Field("_buyMobButton", &ButtonsWindow::_buyMobButton),
                                         Engine::Field("_buyUnit", &ButtonsWindow::_buyUnit)});
    }

private:
    bool CanBuy() const;

    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _takeArmyButton;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _buyMobButton;
    Engine::Ref<Engine::SceneObject> _buyUnit;
    std::shared_ptr<IWindowServices> _services;
    std::weak_ptr<IMobShop> _shop;
    std::optional<MobPrice> _priceConfig;
};

}  // namespace Game::Scripts
