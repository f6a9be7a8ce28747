#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/balance/MathProgression.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// One row of the character upgrade window: one upgradable parameter of the player, bought for money one
// level at a time. Its price and its count of purchases (the price parameter's level) live in the current
// region's parameters; while the free skill flag is set the next step costs nothing.
class UpgradeParamUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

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

    BaseButton* PurchaseButton() const { return _purchaseButton.Get(); }
    const std::shared_ptr<GameParam>& UpgradeParam() const { return _upgradeParam; }
    GameParamType PriceType() const { return _priceType; }
    // Purchases made over purchases possible: 1 or more is the maximum.
    float ProgressValue() const { return _progressValue; }
    bool IsFree() const { return _isFree; }
    bool Purchasable() const;
    const std::string& NameText() const;
    const std::string& PriceText() const;
    const std::string& LevelText() const;
    const std::string& IncreaseText() const;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &UpgradeParamUI::_image),
                          Engine::Field("_name", &UpgradeParamUI::_name),
                          Engine::Field("_price", &UpgradeParamUI::_price),
                          Engine::Field("_purchaseButton", &UpgradeParamUI::_purchaseButton),
                          Engine::Field("_level", &UpgradeParamUI::_level),
                          Engine::Field("_increaseText", &UpgradeParamUI::_increaseText),
                          Engine::Field("_buttonImage", &UpgradeParamUI::_buttonImage)};
    }

private:
    void OnPurchaseButtonClicked();
    void ShowComingSoon();
    void DrawIncrease(double current, double next);
    void DrawPrice(double current);
    void DrawButton();
    int Price() const;

    Engine::Ref<Engine::UiImage> _image;
    Engine::Ref<Engine::RichText> _name;
    Engine::Ref<Engine::RichText> _price;
    Engine::Ref<BaseButton> _purchaseButton;
    Engine::Ref<Engine::RichText> _level;
    Engine::Ref<Engine::RichText> _increaseText;
    Engine::Ref<Engine::UiImage> _buttonImage;

    float _progressValue = 0.0f;
    std::shared_ptr<IUpgradeShop> _shop;
    GameParamType _priceType = GameParamType::None;
    // Taken again from the region at every redraw, so a region change never leaves the row on old data.
    std::shared_ptr<GameParam> _priceParam;
    const MathProgression* _priceProgression = nullptr;
    std::shared_ptr<GameParam> _upgradeParam;
    bool _isFree = false;
    Engine::Tween _punch;
};

}  // namespace Game::Scripts
