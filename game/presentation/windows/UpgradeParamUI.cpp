#include "game/presentation/windows/UpgradeParamUI.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/BalanceAccess.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/windows/UpgradeRowTools.h"

namespace Game::Scripts {

namespace {

constexpr Engine::Color BUTTON_ON{0.11f, 0.71f, 0.08f};
constexpr Engine::Color BUTTON_OFF{0.54f, 0.54f, 0.54f};
constexpr Engine::Color BACK_ON{0.13f, 0.85f, 0.09f};
constexpr Engine::Color BACK_OFF{0.78f, 0.78f, 0.78f};

const std::string NO_TEXT;

const std::string& TextOf(const Engine::Ref<Engine::RichText>& text) {
    return text ? text->Text() : NO_TEXT;
}

void Write(const Engine::Ref<Engine::RichText>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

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
    if (!RowOf(_upgradeParam->Type(), name, _priceType)) {
        Engine::Log::Error("No upgrade row for the parameter {0}", Engine::EnumName(_upgradeParam->Type()));
        Owner()->SetActive(false);
        return;
    }
    if (BaseButton* button = _purchaseButton.Get()) {
        Engine::Ref<UpgradeParamUI> self(this);
        button->SetCallback([self] {
            if (self) {
                self->OnPurchaseButtonClicked();
            }
        });
    }
    Write(_name, name);
    UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(_upgradeParam->Type()));
    const auto& progressions = CurrentBalance().PlayerProgressions;
    const auto found = std::find_if(progressions.begin(), progressions.end(),
                                    [this](const MathProgression& row) { return row.Param == _priceType; });
    if (found == progressions.end()) {
        Engine::Log::Error("Can`t find progression type of {0}", Engine::EnumName(_priceType));
        return;
    }
    _priceProgression = &*found;
    UpdateItem();
}

void UpgradeParamUI::ShowComingSoon() {
    if (BaseButton* button = _purchaseButton.Get()) {
        button->Owner()->SetActive(false);
    }
    Write(_increaseText, "Coming soon");
    Write(_name, "Coming soon");
    Write(_price, "Coming soon");
    UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(GameParamType::None));
}

void UpgradeParamUI::UpdateItem() {
    if (!_shop || !_upgradeParam || _priceProgression == nullptr) {
        return;
    }
    _priceParam = _shop->RegionParam(_priceType);
    const GameParamType type = _upgradeParam->Type();
    const double current = _shop->PlayerParamValue(type, _upgradeParam->Level());
    const double next = _shop->PlayerParamValue(type, _upgradeParam->Level() + 1);
    DrawIncrease(current, next);
    Write(_level, Engine::Format("Level {0}", _priceParam->Level()));
    // No steps to buy is the maximum at once.
    const int steps = _priceProgression->MaxLevel;
    _progressValue =
        steps > 0 ? static_cast<float>(_priceParam->Level() - 1) / static_cast<float>(steps) : 1.0f;
    DrawPrice(current);
    DrawButton();
}

void UpgradeParamUI::DrawIncrease(double current, double next) {
    const bool unrounded = _upgradeParam->Type() == GameParamType::Capacity;
    const std::string now =
        unrounded ? UpgradeRowTools::Unrounded(current) : UpgradeRowTools::Rounded(current);
    const std::string more =
        unrounded ? UpgradeRowTools::Unrounded(next - current) : UpgradeRowTools::Rounded(next - current);
    Write(_increaseText,
          Engine::Format("increase  <size=110%>{0}</size>  <size=120%><color=#0aba27>+{1}</color></size>",
                         now, more));
}

void UpgradeParamUI::DrawPrice(double current) {
    _isFree = _shop->HasFlag(GameFlag::FreeSkillUpgrade);
    if (_progressValue < 1.0f) {
        _priceParam->SetValue(_priceProgression->GetValue(_priceParam->Level()));
        Write(_price, _isFree ? "Free" : Engine::Format("{0}<sprite name=Soft>", Price()));
        return;
    }
    Write(_increaseText, Engine::Format("Max    {0}", UpgradeRowTools::Rounded(current)));
    Write(_price, "Coming soon");
}

void UpgradeParamUI::DrawButton() {
    const bool on = Purchasable();
    if (BaseButton* button = _purchaseButton.Get()) {
        button->SetInteractable(on);
        button->SetSpriteColor(on ? BUTTON_ON : BUTTON_OFF);
    }
    if (_buttonImage) {
        _buttonImage->SetColor(on ? BACK_ON : BACK_OFF);
    }
}

bool UpgradeParamUI::Purchasable() const {
    return _priceParam && _progressValue < 1.0f &&
           (_isFree || _shop->IsEnough(GameParamType::Soft, static_cast<float>(Price())));
}

int UpgradeParamUI::Price() const {
    return _priceParam ? _priceParam->IntValue() : 0;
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
    if (!_isFree && !_shop->SpendAll({ResourceValue{GameParamType::Soft, Price()}})) {
        UpdateItem();
        return;
    }
    _shop->ClearFlag(GameFlag::FreeSkillUpgrade);
    _isFree = false;
    _priceParam->IncLevel();
    _shop->UpgradePlayerParam(_upgradeParam->Type());
    if (BaseButton* button = _purchaseButton.Get()) {
        UpgradeRowTools::PunchButton(*button, _punch);
    }
    OnPurchase.Invoke();
    GeneralTools::AppEventsProvider::TriggerEvent(GameEvents::UpgradeSkill, {});
    GameServices::Current().LightHaptic();
}

const std::string& UpgradeParamUI::NameText() const {
    return TextOf(_name);
}
const std::string& UpgradeParamUI::PriceText() const {
    return TextOf(_price);
}
const std::string& UpgradeParamUI::LevelText() const {
    return TextOf(_level);
}
const std::string& UpgradeParamUI::IncreaseText() const {
    return TextOf(_increaseText);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeParamUI)
