#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/balance/MathProgression.h"
#include "game/core/balance/PointProgression.h"
#include "game/core/interfaces/IRestaurantUpgrades.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// A restaurant row: one station parameter (the capacity, the spawn delay) of every station of its
// progression, raised one level at a time for money. The count of purchases is the level of the first
// station's price parameter (CapacityPrice for the capacity, SpawnDelayPrice for the spawn delay), and the
// price follows that price's progression for the first station's type. A row without a parameter, without
// a price parameter or without a price progression says "Coming soon" and cannot be bought.
class UpgradePointParamUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    // The price parameter of a row that raises the parameter; None for a parameter that has none.
    static GameParamType PriceTypeOf(GameParamType upgraded);

    // Binds the row; the progression (null for none) must outlive the row (it lives in the balance).
    void Init(std::shared_ptr<IUpgradeShop> shop, std::shared_ptr<IRestaurantUpgrades> restaurant,
              const PointProgression* progression, std::shared_ptr<GameParam> gameParam,
              std::vector<StationKey> points);
    // Redraws the increase, level, price and button from the game's current state.
    void UpdateItem();

    // Raised after every purchase.
    GeneralTools::Event<> OnPurchase;

    BaseButton* PurchaseButton() const { return _purchaseButton.Get(); }
    const std::shared_ptr<GameParam>& UpgradeParam() const { return _upgradeParam; }
    const std::vector<StationKey>& Points() const { return _points; }
    // Purchases made over purchases possible: 1 or more is the maximum (and a row that cannot be bought).
    float ProgressValue() const { return _progressValue; }
    bool Purchasable() const;
    // Whether one of the row's stations stands on the current map (a level change may have left them).
    bool StationsStand() const;
    const std::string& NameText() const;
    const std::string& PriceText() const;
    const std::string& LevelText() const;
    const std::string& IncreaseText() const;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &UpgradePointParamUI::_image),
                          Engine::Field("_name", &UpgradePointParamUI::_name),
                          Engine::Field("_price", &UpgradePointParamUI::_price),
                          Engine::Field("_purchaseButton", &UpgradePointParamUI::_purchaseButton),
                          Engine::Field("_level", &UpgradePointParamUI::_level),
                          Engine::Field("_increaseText", &UpgradePointParamUI::_increaseText),
                          Engine::Field("_buttonImage", &UpgradePointParamUI::_buttonImage)};
    }

private:
    void ShowComingSoon();
    const MathProgression* FindPriceProgression() const;
    void DrawIncrease(int level);
    void DrawPrice(int level);
    void OnPurchaseButtonClicked();
    int Price() const;

    Engine::Ref<Engine::UiImage> _image;
    Engine::Ref<Engine::RichText> _name;
    Engine::Ref<Engine::RichText> _price;
    Engine::Ref<BaseButton> _purchaseButton;
    Engine::Ref<Engine::RichText> _level;
    Engine::Ref<Engine::RichText> _increaseText;
    Engine::Ref<Engine::UiImage> _buttonImage;

    float _progressValue = 1.0f;
    std::shared_ptr<IUpgradeShop> _shop;
    std::shared_ptr<IRestaurantUpgrades> _restaurant;
    const PointProgression* _progression = nullptr;
    const MathProgression* _priceProgression = nullptr;
    std::shared_ptr<GameParam> _upgradeParam;
    std::shared_ptr<GameParam> _priceParam;
    std::vector<StationKey> _points;
    Engine::Tween _punch;
};

}  // namespace Game::Scripts
