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
#include "game/core/balance/ToolUpgradeConfig.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// One row of the tool upgrade window: one tool of the balance, raised one level per purchase and paid in
// the resources of the balance's next step. Its level lives in the current region's parameters; while the
// free tool flag is set the next step costs nothing.
class UpgradeToolUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    // The level parameter, the name and the sprite prefix of a tool's row; false for a tool without one.
    static bool RowOf(MiningToolType tool, GameParamType& level, std::string& name,
                      std::string& spritePrefix);

    // Binds the row to the tool's steps. A tool without a row is logged and its row hidden.
    void Init(std::shared_ptr<IUpgradeShop> shop, const ToolUpgradeConfig& config);
    // Redraws the increase, price and button from the game's current state.
    void UpdateItem();

    // Raised after every purchase.
    GeneralTools::Event<> OnPurchase;

    BaseButton* PurchaseButton() const { return _purchaseButton.Get(); }
    const std::shared_ptr<GameParam>& UpgradeParam() const { return _upgradeParam; }
    MiningToolType ToolType() const { return _upgradeData.ToolType; }
    // Purchases made over purchases possible: 1 or more is the maximum.
    float ProgressValue() const { return _progressValue; }
    bool IsFree() const { return _isFree; }
    bool Purchasable() const;
    const std::string& NameText() const;
    const std::string& PriceText() const;
    const std::string& IncreaseText() const;
    // The name of the sprite the icon shows: the tool that the next step buys.
    const std::string& IconName() const { return _iconName; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &UpgradeToolUI::_image),
                          Engine::Field("_name", &UpgradeToolUI::_name),
                          Engine::Field("_price", &UpgradeToolUI::_price),
                          Engine::Field("_purchaseButton", &UpgradeToolUI::_purchaseButton),
                          Engine::Field("_level", &UpgradeToolUI::_level),
                          Engine::Field("_increaseText", &UpgradeToolUI::_increaseText),
                          Engine::Field("_buttonImage", &UpgradeToolUI::_buttonImage)};
    }

private:
    void OnPurchaseButtonClicked();
    // The cost of the next step; null at the maximum.
    const std::vector<ResourceValue>* NextCost() const;
    void DrawIcon();

    Engine::Ref<Engine::UiImage> _image;
    Engine::Ref<Engine::RichText> _name;
    Engine::Ref<Engine::RichText> _price;
    Engine::Ref<BaseButton> _purchaseButton;
    Engine::Ref<Engine::RichText> _level;
    Engine::Ref<Engine::RichText> _increaseText;
    Engine::Ref<Engine::UiImage> _buttonImage;

    float _progressValue = 0.0f;
    std::shared_ptr<IUpgradeShop> _shop;
    ToolUpgradeConfig _upgradeData;
    GameParamType _levelType = GameParamType::None;
    // Taken again from the region at every redraw, so a region change never leaves the row on old data.
    std::shared_ptr<GameParam> _upgradeParam;
    bool _isFree = false;
    std::string _spriteName;
    std::string _iconName;
    Engine::Tween _punch;
};

}  // namespace Game::Scripts
