/*
 * Draws one tool of the balance as a row and sells its next level for resources, or for nothing
 * while the free flag is set. Init binds the row to the tool's steps and level parameter, and
 * UpdateItem reads the level and the flag again each time. Purchasable judges by the progress and
 * the free state that UpdateItem stored, so a fresh answer needs UpdateItem first. The icon is
 * drawn apart from it, at binding and after a purchase.
 */
#include "game/presentation/windows/UpgradeToolUI.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/windows/UpgradeRowTools.h"

namespace Game::Scripts {

namespace {

// Used for the image behind the button only: unlike the shared PaintMoneyButton, this row leaves
// the button's own colour alone.
constexpr Engine::Color BACK_ON{0.54f, 0.68f, 0.72f};
constexpr Engine::Color BACK_OFF{0.36f, 0.45f, 0.47f};

std::string CostText(const std::vector<ResourceValue>& cost) {
    std::string text;
    for (const ResourceValue& item : cost) {
        // A cost of 100 in Soft gives "100<sprite name=Soft> ", so the text's sprites must bear
        // the names of the resource types.
        text += Engine::Format("{0}<sprite name={1}> ", item.Value, Engine::EnumName(item.ResourceType));
    }
    return text;
}

}  // namespace

using UpgradeRowTools::Write;

bool UpgradeToolUI::RowOf(MiningToolType tool, GameParamType& level, std::string& name,
                          std::string& spritePrefix) {
    switch (tool) {
        // None stands for the weapon here, not for a missing tool.
        case MiningToolType::None:
            level = GameParamType::WeaponUpgradeLevel;
            name = "Upgrade weapon";
            spritePrefix = "Gun-";
            return true;
        case MiningToolType::Axe:
            level = GameParamType::AxeUpgradeLevel;
            name = "Upgrade axe";
            spritePrefix = "Axe-";
            return true;
        case MiningToolType::Pick:
            level = GameParamType::PickUpgradeLevel;
            name = "Upgrade pickaxe";
            spritePrefix = "Pick-";
            return true;
        default:
            // The outputs stay as they were, so on a fresh row the level type remains None and
            // both UpdateItem and the click do nothing.
            return false;
    }
}

void UpgradeToolUI::Init(std::shared_ptr<IUpgradeShop> shop, const ToolUpgradeConfig& config) {
    _shop = std::move(shop);
    _upgradeData = config;
    std::string name;
    if (!_shop || !RowOf(config.ToolType, _levelType, name, _spriteName)) {
        Engine::Log::Error("No upgrade row for the tool {0}", Engine::EnumName(config.ToolType));
        Owner()->SetActive(false);
        return;
    }
    _upgradeParam = _shop->RegionParam(_levelType);
    Write(_name, name);
    HookPurchaseButton();
    // Needs the sprite prefix from RowOf and the level parameter, so it follows both.
    DrawIcon();
    UpdateItem();
}

void UpgradeToolUI::DrawIcon() {
    // An axe at level 1 gives "Axe-2". If there is no sprite of that name, SetIcon leaves the
    // picture as it is.
    _iconName = Engine::Format("{0}{1}", _spriteName, _upgradeParam->Level() + 1);
    UpgradeRowTools::SetIcon(_image.Get(), _iconName);
}

const std::vector<ResourceValue>* UpgradeToolUI::NextCost() const {
    // Level 1 pays the entry at index 0. With three entries, level 4 gives index 3, which is past
    // the end and means the maximum.
    const int step = _upgradeParam->Level() - 1;
    if (step < 0 || step >= static_cast<int>(_upgradeData.UpgradeData.size())) {
        return nullptr;
    }
    // Points into the row's own copy of the configuration, so it holds until the next Init.
    return &_upgradeData.UpgradeData[static_cast<size_t>(step)].Cost;
}

void UpgradeToolUI::UpdateItem() {
    if (!_shop || _levelType == GameParamType::None) {
        return;
    }
    _upgradeParam = _shop->RegionParam(_levelType);
    Write(_increaseText, "Power +1");
    _progressValue = ProgressAt(_upgradeParam->Level(), static_cast<int>(_upgradeData.UpgradeData.size()));
    _isFree = _shop->HasFlag(GameFlag::FreeToolUpgrade);
    const std::vector<ResourceValue>* cost = NextCost();
    // The cost is tested as well because a level of 0 gives a progress below 1 and yet has no
    // step.
    if (_progressValue < 1.0f && cost != nullptr) {
        Write(_price, _isFree ? "Free" : CostText(*cost));
    } else {
        Write(_increaseText, "Max");
        Write(_price, "Coming soon");
    }
    const bool on = Purchasable();
    if (BaseButton* button = _purchaseButton.Get()) {
        button->SetInteractable(on);
    }
    if (_buttonImage) {
        _buttonImage->SetColor(on ? BACK_ON : BACK_OFF);
    }
}

bool UpgradeToolUI::Purchasable() const {
    if (!_upgradeParam || _progressValue >= 1.0f) {
        return false;
    }
    const std::vector<ResourceValue>* cost = NextCost();
    if (cost == nullptr) {
        return false;
    }
    // Asked after the maximum and the cost, so the free flag cannot sell a step that does not
    // exist.
    if (_isFree) {
        return true;
    }
    for (const ResourceValue& item : *cost) {
        if (!_shop->IsEnough(item.ResourceType, static_cast<float>(item.Value))) {
            return false;
        }
    }
    return true;
}

void UpgradeToolUI::OnPurchaseButtonClicked() {
    if (!_shop || _levelType == GameParamType::None) {
        return;
    }
    // The stock may have fallen since the last redraw: the click buys only what the game's state allows
    // now, paid in full, and otherwise only shows that state.
    UpdateItem();
    if (!Purchasable()) {
        return;
    }
    // NextCost cannot be null here, since Purchasable has just required it. If the payment fails,
    // the flag and the level stay untouched.
    if (!_isFree && !_shop->SpendAll(*NextCost())) {
        UpdateItem();
        return;
    }
    // Cleared before OnPurchase, so a redraw by its listeners shows the next step at its price.
    _shop->ClearFlag(GameFlag::FreeToolUpgrade);
    _isFree = false;
    _shop->UpgradeTools(_upgradeData.ToolType);
    _upgradeParam = _shop->RegionParam(_levelType);
    PunchPurchaseButton();
    // UpdateItem does not touch the icon, so it is redrawn here from the level just raised.
    DrawIcon();
    OnPurchase.Invoke();
    GameServices::Current().LightHaptic();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeToolUI)
