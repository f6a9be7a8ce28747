#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/events/Event.h"
#include "game/core/balance/MathProgression.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/windows/UpgradeRowUI.h"

namespace Game::Scripts {

// A plainer character row of the same family as UpgradeParamUI: the parameter's name and description, one
// level at a time for money, with no free step. No window of the game places it; its template is
// "UI/UpgradeParamUIElement". A parameter without a price (the capacity), or a price without a
// progression, is logged and the row says "Coming soon" with its button off.
class UpgradeParamUIElement : public UpgradeRowUI {
public:
    // The price parameter of a row that raises the parameter; None for one that has no price.
    static GameParamType PriceTypeOf(GameParamType upgraded);

    void Init(std::shared_ptr<IUpgradeShop> shop, std::shared_ptr<GameParam> gameParam);
    // Redraws the increase, level, price and button from the game's current state.
    void Redraw();

    // Raised after every purchase.
    GeneralTools::Event<> OnPurchase;

    const std::shared_ptr<GameParam>& UpgradeParam() const { return _upgradeParam; }
    bool Purchasable() const;
    const std::string& DescriptionText() const;

    // Its template has a description and no image behind the button.
    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &UpgradeParamUIElement::_image),
                          Engine::Field("_name", &UpgradeParamUIElement::_name),
                          Engine::Field("_price", &UpgradeParamUIElement::_price),
                          Engine::Field("_description", &UpgradeParamUIElement::_description),
                          Engine::Field("_purchaseButton", &UpgradeParamUIElement::_purchaseButton),
                          Engine::Field("_level", &UpgradeParamUIElement::_level),
                          Engine::Field("_increaseText", &UpgradeParamUIElement::_increaseText)};
    }

private:
    void ShowComingSoon();
    void OnPurchaseButtonClicked() override;

    Engine::Ref<Engine::RichText> _description;
    GameParamType _priceType = GameParamType::None;
    const MathProgression* _priceProgression = nullptr;
    std::shared_ptr<GameParam> _upgradeParam;
};

}  // namespace Game::Scripts
