/*
 * Sells one level of a station parameter for all stations of a progression at once. Two parameters
 * work side by side: the upgraded one gives the level and effect shown, and a separate price
 * parameter, taken from the first station, counts purchases and holds the current price. Init
 * finds both and their progressions, or leaves the row at "Coming soon". A click redraws from the
 * current state, checks, pays, raises both levels, and then tells its listeners.
 */
#include "game/presentation/windows/tabs/UpgradePointParamUI.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/BalanceAccess.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/windows/UpgradeRowTools.h"

namespace Game::Scripts {

using UpgradeRowTools::Write;

// A parameter without a price type here, such as Speed, gives None, and Init then leaves its row
// at "Coming soon".
GameParamType UpgradePointParamUI::PriceTypeOf(GameParamType upgraded) {
    switch (upgraded) {
        case GameParamType::Capacity:
            return GameParamType::CapacityPrice;
        case GameParamType::SpawnDelay:
            return GameParamType::SpawnDelayPrice;
        default:
            return GameParamType::None;
    }
}

void UpgradePointParamUI::Init(std::shared_ptr<IUpgradeShop> shop,
                               std::shared_ptr<IRestaurantUpgrades> restaurant,
                               const PointProgression* progression, std::shared_ptr<GameParam> gameParam,
                               std::vector<StationKey> points) {
    _shop = std::move(shop);
    _restaurant = std::move(restaurant);
    _progression = progression;
    _upgradeParam = std::move(gameParam);
    _points = std::move(points);
    // Cleared ahead of the checks, so that after an early return UpdateItem finds no price and
    // leaves the "Coming soon" text alone.
    _priceParam.reset();
    _priceProgression = nullptr;
    if (!_upgradeParam || !_shop || !_restaurant || _progression == nullptr || _points.empty()) {
        ShowComingSoon();
        return;
    }
    // Hooked before the price is looked up; if that fails, a click still buys nothing, because
    // Purchasable needs a price progression.
    HookPurchaseButton();
    Write(_name, _progression->Name);
    UpgradeRowTools::SetIcon(_image.Get(), Engine::EnumName(_upgradeParam->Type()));
    const GameParamType priceType = PriceTypeOf(_upgradeParam->Type());
    if (priceType == GameParamType::None) {
        ShowComingSoon();
        return;
    }
    _priceParam = _restaurant->StationParam(_points.front(), priceType, true);
    _priceProgression = FindPriceProgression();
    if (_priceProgression == nullptr || !_priceParam) {
        Engine::Log::Error("Can`t find progression type of {0}", Engine::EnumName(priceType));
        _priceProgression = nullptr;
        ShowComingSoon();
        return;
    }
    UpdateItem();
}

const MathProgression* UpgradePointParamUI::FindPriceProgression() const {
    const GameParamType priceType = _priceParam->Type();
    // The first station speaks for the group: the price progression must list its type, just as
    // the price parameter was taken from it.
    const PointType firstType = _points.front().Type;
    for (const PointProgression& row : CurrentBalance().PointProgressions) {
        if (row.Param.Param == priceType &&
            std::find(row.Points.begin(), row.Points.end(), firstType) != row.Points.end()) {
            return &row.Param;
        }
    }
    return nullptr;
}

void UpgradePointParamUI::ShowComingSoon() {
    // Full progress makes Purchasable false even when a price parameter was found.
    _progressValue = 1.0f;
    // A row with a parameter keeps its name and icon: only its price is missing.
    WriteComingSoon(!_upgradeParam);
    PaintMoneyButton(false);
}

void UpgradePointParamUI::UpdateItem() {
    if (_priceProgression == nullptr || !_priceParam || !_upgradeParam) {
        return;
    }
    const int level = _upgradeParam->Level();
    // Must come before DrawPrice, which at full progress replaces the increase text with the "Max"
    // text.
    DrawIncrease(level);
    WriteLevel(level);
    // Progress follows the price parameter's own level and limit, not the level of the upgraded
    // parameter drawn above.
    _progressValue = ProgressAt(_priceParam->Level(), _priceProgression->MaxLevel);
    DrawPrice(level);
    PaintMoneyButton(Purchasable());
}

void UpgradePointParamUI::DrawIncrease(int level) {
    const GameParamType type = _upgradeParam->Type();
    const double current = _progression->Param.GetValue(level);
    // The row shows the step the next purchase brings: at level 2 it compares the values for
    // levels 2 and 3.
    const double next = _progression->Param.GetValue(level + 1);
    if (type != GameParamType::Speed && type != GameParamType::Capacity) {
        return;
    }
    WriteIncrease(current, next, type == GameParamType::Capacity);
}

void UpgradePointParamUI::DrawPrice(int level) {
    if (_progressValue < 1.0f) {
        // Stored before the text is written and before UpdateItem asks Purchasable, so both come
        // after the price for the present level is set.
        _priceParam->SetValue(_priceProgression->GetValue(_priceParam->Level()));
        Write(_price, Engine::Format("{0} <sprite name=Soft>", Price()));
        return;
    }
    Write(_increaseText,
          Engine::Format("Max    {0}", UpgradeRowTools::Rounded(_progression->Param.GetValue(level))));
    Write(_price, "Coming soon");
}

bool UpgradePointParamUI::Purchasable() const {
    return _priceProgression != nullptr && _priceParam && _progressValue < 1.0f && StationsStand() &&
           CanPay();
}

bool UpgradePointParamUI::StationsStand() const {
    if (!_restaurant || !_upgradeParam) {
        return false;
    }
    // One station that has the parameter is enough to sell; the others need not stand yet.
    return std::any_of(_points.begin(), _points.end(), [this](const StationKey& point) {
        return _restaurant->StationParam(point, _upgradeParam->Type(), false) != nullptr;
    });
}

void UpgradePointParamUI::OnPurchaseButtonClicked() {
    // The stock may have fallen since the last redraw: the click buys only what the game's state allows
    // now, and only once the money is taken.
    UpdateItem();
    if (!Purchasable() || !Pay()) {
        UpdateItem();
        return;
    }
    // Raised once per payment, however many stations follow: with three stations, one click moves
    // the price level from 2 to 3 and upgrades all three.
    _priceParam->IncLevel();
    for (const StationKey& point : _points) {
        _restaurant->UpgradeStationParam(point, _upgradeParam->Type());
    }
    PunchPurchaseButton();
    // The tab's handler redraws its other rows too, as the money just spent may put them out of
    // reach.
    OnPurchase.Invoke();
    UpdateItem();
    GeneralTools::AppEventsProvider::TriggerEvent(GameEvents::UpgradePoint, {});
    GameServices::Current().LightHaptic();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradePointParamUI)
