/*
 * Makes the fixed number of character rows once and redraws them on request. StartMe pairs the row
 * index with the parameter at the same place in the player's configuration, so it needs the shop
 * from Bind. _rows holds all rows made, while _items holds just those with a parameter, and only
 * these are redrawn. A purchase in one row redraws them all, since the money left affects each.
 */
#include "game/presentation/windows/tabs/UpgradePlayerTabContent.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"
#include "game/core/BalanceAccess.h"
#include "game/core/balance/UnitConfig.h"

namespace Game::Scripts {

namespace {

// The player's parameters in its configuration's order, upgradable or not; empty without one.
std::vector<GameParamType> PlayerParams() {
    const auto& configs = CurrentBalance().UnitConfigs;
    const auto player = std::find_if(configs.begin(), configs.end(), [](const UnitConfig& config) {
        return config.UnitType == UnitType::Player;
    });
    std::vector<GameParamType> types;
    if (player != configs.end()) {
        for (const ItemParamConfig& param : player->ParamConfigs) {
            types.push_back(param.ParamType);
        }
    }
    return types;
}

}  // namespace

void UpgradePlayerTabContent::StartMe() {
    // Existing rows mean the work is done; if no row could be made, a later call tries again.
    if (!_rows.empty() || !_shop) {
        return;
    }
    const std::vector<GameParamType> params = PlayerParams();
    Engine::Ref<UpgradePlayerTabContent> self(this);
    for (int i = 0; i < UPGRADE_PARAM_UI_COUNT; ++i) {
        auto* row = GeneralTools::Pooling::Pool::Pop<UpgradeParamUI>(_contentContainer.Get(), true, true);
        // A failed pop still uses up its index, so the parameter at that place gets no row.
        if (row == nullptr) {
            continue;
        }
        _rows.emplace_back(row);
        std::shared_ptr<GameParam> param;
        // With three parameters, rows 0 to 2 ask the shop for theirs and row 3 is bound to null.
        if (i < static_cast<int>(params.size())) {
            param = _shop->PlayerParam(params[static_cast<size_t>(i)]);
        }
        row->Init(_shop, param);
        if (!param) {
            continue;
        }
        row->OnPurchase.Add([self] {
            if (self) {
                self->UpdateContent();
            }
        });
        _items.emplace_back(row);
    }
}

void UpgradePlayerTabContent::UpdateContent() {
    for (const auto& row : _items) {
        if (UpgradeParamUI* live = row.Get()) {
            live->UpdateItem();
        }
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradePlayerTabContent)
