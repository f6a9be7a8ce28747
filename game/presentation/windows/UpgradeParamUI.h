#pragma once

#include <memory>
#include <string>

#include "framework/events/Event.h"
#include "game/core/balance/MathProgression.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/windows/UpgradeRowUI.h"

namespace Game::Scripts {

// One row of the character upgrade window: one upgradable parameter of the player, bought for money one
// level at a time. Its price and its count of purchases (the price parameter's level) live in the current
// region's parameters; while the free skill flag is set the next step costs nothing.
class UpgradeParamUI : public UpgradeRowUI {
public:
    UpgradeParamUI() : UpgradeRowUI(0.0f) {}

    // The name and the price parameter of a row that raises the parameter; false for a parameter that
    // has no row.
    static bool RowOf(GameParamType upgraded, std::string& name, GameParamType& price);

    // Binds the row to the player's parameter. A parameter without a row is logged and its row hidden; a
    // price without a progression is logged and the row left undrawn. Without a parameter the row says
    // "Coming soon" and its button goes.
    void Init(std::shared_ptr<IUpgradeShop> shop, std::shared_ptr<GameParam> gameParam);
    // Redraws the increase, level, price and button from the game's current state.
    void UpdateItem();

    // Raised after every purchase.
    GeneralTools::Event<> OnPurchase;

    const std::shared_ptr<GameParam>& UpgradeParam() const { return _upgradeParam; }
    GameParamType PriceType() const { return _priceType; }
    bool IsFree() const { return _isFree; }
    bool Purchasable() const;

private:
    void OnPurchaseButtonClicked() override;
    void ShowComingSoon();
    void DrawPrice(double current);

    GameParamType _priceType = GameParamType::None;
    // The price parameter is taken again from the region at every redraw, so a region change never leaves
    // the row on old data.
    const MathProgression* _priceProgression = nullptr;
    std::shared_ptr<GameParam> _upgradeParam;
    bool _isFree = false;
};

}  // namespace Game::Scripts
