#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// What every row of the upgrade windows has: its view parts (icon, name, price, level, increase, the
// purchase button and the image behind it), its progress, the shop it buys from, the price parameter of the
// rows paid in money, the punch of its button and the texts the windows and tests read. Each row keeps its
// own binding, drawing and purchase.
class UpgradeRowUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    BaseButton* PurchaseButton() const { return _purchaseButton.Get(); }
    // Purchases made over purchases possible: 1 or more is the maximum.
    float ProgressValue() const { return _progressValue; }
    const std::string& NameText() const;
    const std::string& PriceText() const;
    const std::string& LevelText() const;
    const std::string& IncreaseText() const;

    // The view parts as the row templates name them.
    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &UpgradeRowUI::_image),
                          Engine::Field("_name", &UpgradeRowUI::_name),
                          Engine::Field("_price", &UpgradeRowUI::_price),
                          Engine::Field("_purchaseButton", &UpgradeRowUI::_purchaseButton),
                          Engine::Field("_level", &UpgradeRowUI::_level),
                          Engine::Field("_increaseText", &UpgradeRowUI::_increaseText),
                          Engine::Field("_buttonImage", &UpgradeRowUI::_buttonImage)};
    }

protected:
    // Rows that start at no purchase yet start at 0; the others at the maximum until they are bound.
    explicit UpgradeRowUI(float startProgress = 1.0f) : _progressValue(startProgress) {}

    // The progress of a row at that purchase level (the first level is none bought) out of that many steps;
    // no steps to buy is the maximum at once.
    static float ProgressAt(int level, int steps);

    // The button's clicks go to OnPurchaseButtonClicked while the row lives.
    void HookPurchaseButton();
    virtual void OnPurchaseButtonClicked() = 0;
    // Punches the button after a purchase.
    void PunchPurchaseButton();

    // The increase and the price say "Coming soon"; with the name, the name too and the icon shows none.
    void WriteComingSoon(bool name);
    void WriteLevel(int level);
    // The current value of the parameter and what the next step adds, unrounded for whole counts.
    void WriteIncrease(double current, double next, bool unrounded);
    // The money rows' button: on in green or off in grey, with the image behind it to match.
    void PaintMoneyButton(bool on);
    // The price parameter's value in money; 0 without one.
    int Price() const;
    // Whether the stock holds the price, and taking it (all or nothing).
    bool CanPay() const;
    bool Pay();

    Engine::Ref<Engine::UiImage> _image;
    Engine::Ref<Engine::RichText> _name;
    Engine::Ref<Engine::RichText> _price;
    Engine::Ref<BaseButton> _purchaseButton;
    Engine::Ref<Engine::RichText> _level;
    Engine::Ref<Engine::RichText> _increaseText;
    Engine::Ref<Engine::UiImage> _buttonImage;

    float _progressValue;
    std::shared_ptr<IUpgradeShop> _shop;
    std::shared_ptr<GameParam> _priceParam;
    Engine::Tween _punch;
};

}  // namespace Game::Scripts
