#pragma once

#include <memory>
#include <vector>

#include "framework/events/Event.h"
#include "game/core/balance/MathProgression.h"
#include "game/core/balance/PointProgression.h"
#include "game/core/interfaces/IRestaurantUpgrades.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/windows/UpgradeRowUI.h"

namespace Game::Scripts {

// A restaurant row: one station parameter (the capacity, the spawn delay) of every station of its
// progression, raised one level at a time for money. The count of purchases is the level of the first
// station's price parameter (CapacityPrice for the capacity, SpawnDelayPrice for the spawn delay), and the
// price follows that price's progression for the first station's type. A row without a parameter, without
// a price parameter or without a price progression says "Coming soon" and cannot be bought (its progress
// reads as the maximum).
class UpgradePointParamUI : public UpgradeRowUI {
public:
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

    const std::shared_ptr<GameParam>& UpgradeParam() const { return _upgradeParam; }
    const std::vector<StationKey>& Points() const { return _points; }
    bool Purchasable() const;
    // Whether one of the row's stations stands on the current map (a level change may have left them).
    bool StationsStand() const;

private:
    void ShowComingSoon();
    const MathProgression* FindPriceProgression() const;
    void DrawIncrease(int level);
    void DrawPrice(int level);
    void OnPurchaseButtonClicked() override;

    std::shared_ptr<IRestaurantUpgrades> _restaurant;
    const PointProgression* _progression = nullptr;
    const MathProgression* _priceProgression = nullptr;
    std::shared_ptr<GameParam> _upgradeParam;
    std::vector<StationKey> _points;
};

}  // namespace Game::Scripts
