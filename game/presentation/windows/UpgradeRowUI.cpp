/*
 * Supplies the steps an upgrade row is built from: hooking its button, writing its texts, and
 * checking and taking its price. The price is whatever the price parameter holds at that moment,
 * so a derived row has to set it before writing the price or calling CanPay or Pay. Clicks come
 * back through a virtual method in which the derived row carries out its own purchase.
 */
#include "game/presentation/windows/UpgradeRowUI.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "game/core/balance/ResourceValue.h"
#include "game/core/enums/GameParamType.h"
#include "game/presentation/windows/UpgradeRowTools.h"

namespace Game::Scripts {

using UpgradeRowTools::TextOf;
using UpgradeRowTools::Write;

float UpgradeRowUI::ProgressAt(int level, int steps) {
    // Level 1 means nothing bought: with 4 steps, level 1 gives 0, level 3 gives 0.5 and level 5
    // gives 1. Testing the steps first also avoids a division by zero.
    return steps > 0 ? static_cast<float>(level - 1) / static_cast<float>(steps) : 1.0f;
}

void UpgradeRowUI::HookPurchaseButton() {
    BaseButton* button = _purchaseButton.Get();
    if (button == nullptr) {
        return;
    }
    // A pooled row may be destroyed while its button still holds the callback.
    Engine::Ref<UpgradeRowUI> self(this);
    button->SetCallback([self] {
        if (self) {
            self->OnPurchaseButtonClicked();
        }
    });
}

void UpgradeRowUI::PunchPurchaseButton() {
    if (BaseButton* button = _purchaseButton.Get()) {
        UpgradeRowTools::PunchButton(*button, _punch);
    }
}

void UpgradeRowUI::WriteComingSoon(bool name) {
    Write(_increaseText, "Coming soon");
    Write(_price, "Coming soon");
    if (name) {
        Write(_name, "Coming soon");
        UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(GameParamType::None));
    }
}

void UpgradeRowUI::WriteLevel(int level) {
    Write(_level, Engine::Format("Level {0}", level));
}

void UpgradeRowUI::WriteIncrease(double current, double next, bool unrounded) {
    const std::string now =
        unrounded ? UpgradeRowTools::Unrounded(current) : UpgradeRowTools::Rounded(current);
    // The difference is taken before rounding, so the two rounding errors do not add up in the
    // gain.
    const std::string more =
        unrounded ? UpgradeRowTools::Unrounded(next - current) : UpgradeRowTools::Rounded(next - current);
    Write(_increaseText,
          Engine::Format("increase  <size=110%>{0}</size>  <size=120%><color=#0aba27>+{1}</color></size>",
                         now, more));
}

void UpgradeRowUI::PaintMoneyButton(bool on) {
    UpgradeRowTools::PaintMoneyButton(_purchaseButton.Get(), _buttonImage.Get(), on);
}

int UpgradeRowUI::Price() const {
    // The same whole number is shown, checked and paid, so the player is charged what the row
    // says.
    return _priceParam ? _priceParam->IntValue() : 0;
}

bool UpgradeRowUI::CanPay() const {
    // Needs a bound shop, as Pay does. Without a price parameter the amount is 0, so callers test
    // for that parameter too.
    return _shop->IsEnough(GameParamType::Soft, static_cast<float>(Price()));
}

bool UpgradeRowUI::Pay() {
    return _shop->SpendAll({ResourceValue{GameParamType::Soft, Price()}});
}

const std::string& UpgradeRowUI::NameText() const {
    return TextOf(_name);
}
const std::string& UpgradeRowUI::PriceText() const {
    return TextOf(_price);
}
const std::string& UpgradeRowUI::LevelText() const {
    return TextOf(_level);
}
const std::string& UpgradeRowUI::IncreaseText() const {
    return TextOf(_increaseText);
}

}  // namespace Game::Scripts
