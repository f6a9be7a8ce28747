/*
 * Fills a window with one pooled row per tool of the balance, in the balance's order, and redraws
 * all of them whenever one sells, since they draw on the same stock. Opening stops the game input
 * and refreshes the rows before they are shown; closing gives the input back.
 */
#include "game/presentation/windows/UpgradeToolsWindow.h"

#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"
#include "game/core/BalanceAccess.h"

namespace Game::Scripts {

void UpgradeToolsWindow::Init(std::shared_ptr<IUpgradeShop> shop) {
    if (!_shop) {
        _shop = std::move(shop);
    }
    if (!_rowsCreated) {
        CreateRows();
    }
    BaseWindow::Init();
}

void UpgradeToolsWindow::CreateRows() {
    if (!_shop) {
        return;
    }
    // Set only once there is a shop, so an Init without one can be repeated, and set even if the
    // balance lists no tools.
    _rowsCreated = true;
    Engine::Ref<UpgradeToolsWindow> self(this);
    for (const ToolUpgradeConfig& config : CurrentBalance().ToolsUpgradeConfig) {
        auto* row = GeneralTools::Pooling::Pool::Pop<UpgradeToolUI>(_contentPlacement.Get(), true, true);
        if (row == nullptr) {
            continue;
        }
        row->Init(_shop, config);
        row->OnPurchase.Add([self] {
            if (self) {
                self->RedrawAllParamUi();
            }
        });
        _upgradeToolUis.emplace_back(row);
    }
}

GeneralTools::UI::BaseUI& UpgradeToolsWindow::Open() {
    if (_shop) {
        _shop->InputOff();
    }
    RedrawAllParamUi();
    return BaseWindow::Open();
}

void UpgradeToolsWindow::Close() {
    // IsOpened has to be read before the base class closes the window.
    if (_shop && IsOpened()) {
        _shop->InputOn();
    }
    BaseWindow::Close();
}

void UpgradeToolsWindow::RedrawAllParamUi() {
    for (const auto& row : _upgradeToolUis) {
        // Rows that are gone are skipped, as the list holds references and does not own them.
        if (UpgradeToolUI* live = row.Get()) {
            live->UpdateItem();
        }
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeToolsWindow)
