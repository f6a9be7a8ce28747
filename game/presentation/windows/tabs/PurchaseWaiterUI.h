#pragma once

#include <memory>
#include <optional>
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
#include "game/core/interfaces/IPurchaseUI.h"
#include "game/core/interfaces/IRestaurantUpgrades.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// A restaurant row that sells the waiter of an unbuilt waiter post for money. The price of the n-th
// waiter of the region is the balance's WaitersPrice entry n (the region's UnitPrice holds it, its
// WaiterPurchased counts them); once every entry is bought, or for a post that is built already, the row
// says "Coming soon" and cannot be bought.
class PurchaseWaiterUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour, public IPurchaseUI {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    // Binds the row to the waiter post; without one the row says "Coming soon".
    void Init(std::shared_ptr<IUpgradeShop> shop, std::shared_ptr<IRestaurantUpgrades> restaurant,
              std::optional<StationKey> waiterPost);
    void UpdateItem() override;
    // Drops the purchase handlers and the button's callback (the row goes back to the pool).
    void Clear();

    GeneralTools::Event<>& OnPurchase() override { return _onPurchase; }

    BaseButton* PurchaseButton() const { return _purchaseButton.Get(); }
    const std::optional<StationKey>& WaiterPost() const { return _waiterPost; }
    float ProgressValue() const { return _progressValue; }
    bool Purchasable() const;
    const std::string& NameText() const;
    const std::string& PriceText() const;
    const std::string& LevelText() const;
    const std::string& IncreaseText() const;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &PurchaseWaiterUI::_image),
                          Engine::Field("_name", &PurchaseWaiterUI::_name),
                          Engine::Field("_price", &PurchaseWaiterUI::_price),
                          Engine::Field("_purchaseButton", &PurchaseWaiterUI::_purchaseButton),
                          Engine::Field("_level", &PurchaseWaiterUI::_level),
                          Engine::Field("_increaseText", &PurchaseWaiterUI::_increaseText),
                          Engine::Field("_buttonImage", &PurchaseWaiterUI::_buttonImage)};
    }

private:
    void OnPurchaseButtonClicked();
    // The waiters bought in the region and the number of prices the balance lists.
    int Bought() const;
    static int Entries();
    // The price of the next waiter; none once every entry is bought.
    static std::optional<int> PriceAt(int bought);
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
    std::shared_ptr<GameParam> _unitCountParam;
    std::shared_ptr<GameParam> _priceParam;
    std::optional<StationKey> _waiterPost;
    GeneralTools::Event<> _onPurchase;
    Engine::Tween _punch;
};

}  // namespace Game::Scripts
