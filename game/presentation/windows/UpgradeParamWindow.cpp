/*
 * Fills a window with one pooled row per upgradable parameter of the player and keeps the rows in
 * step with each other. Every row reports its purchase to the window, which then redraws them all,
 * since money spent in one row can put another out of reach. Open and Close switch the game input
 * off and on around this.
 */
#include "game/presentation/windows/UpgradeParamWindow.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"
#include "game/core/BalanceAccess.h"

namespace Game::Scripts {

void UpgradeParamWindow::Init(std::shared_ptr<IUpgradeShop> shop) {
    if (!_shop) {
        _shop = std::move(shop);
    }
    // The configuration pointer also marks that the rows exist. It stays null without a shop or a
    // player entry, so a later Init tries again.
    if (_playerConfig == nullptr) {
        CreateRows();
    }
    BaseWindow::Init();
}

void UpgradeParamWindow::CreateRows() {
    const auto& configs = CurrentBalance().UnitConfigs;
    const auto player = std::find_if(configs.begin(), configs.end(), [](const UnitConfig& config) {
        return config.UnitType == UnitType::Player;
    });
    if (player == configs.end() || !_shop) {
        return;
    }
    _playerConfig = &*player;
    Engine::Ref<UpgradeParamWindow> self(this);
    for (const ItemParamConfig& param : _playerConfig->ParamConfigs) {
        if (!param.Upgradable) {
            continue;
        }
        auto gameParam = _shop->PlayerParam(param.ParamType);
        auto* row = GeneralTools::Pooling::Pool::Pop<UpgradeParamUI>(_contentPlacement.Get(), true, true);
        if (row == nullptr) {
            continue;
        }
        row->Init(_shop, std::move(gameParam));
        // The callback tests its reference because a row may outlive the window.
        row->OnPurchase.Add([self] {
            if (self) {
                self->RedrawAllParamUi();
            }
        });
        _upgradeParamUis.emplace_back(row);
    }
}

GeneralTools::UI::BaseUI& UpgradeParamWindow::Open() {
    if (_shop) {
        _shop->InputOff();
    }
    RedrawAllParamUi();
    return BaseWindow::Open();
}

void UpgradeParamWindow::Close() {
    // Asked before the base class closes, so closing a window that is not open leaves the input
    // alone.
    if (_shop && IsOpened()) {
        _shop->InputOn();
    }
    BaseWindow::Close();
}

void UpgradeParamWindow::RedrawAllParamUi() {
    for (const auto& row : _upgradeParamUis) {
        if (UpgradeParamUI* live = row.Get()) {
            live->UpdateItem();
        }
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeParamWindow)
