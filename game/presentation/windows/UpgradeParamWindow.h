#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/balance/UnitConfig.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/presentation/windows/UpgradeParamUI.h"

namespace Game::Scripts {

// The character upgrade window of the training place: one row per upgradable parameter of the player's
// configuration, in its order. Game input stops while it is open.
class UpgradeParamWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseWindow::Init;

    // Once per run, when the game starts: makes the rows (a later call keeps them), then the window's own
    // initialisation, which the window registry has usually done already.
    void Init(std::shared_ptr<IUpgradeShop> shop);
    // Stops game input, redraws every row and opens.
    BaseUI& Open() override;
    // Gives game input back and closes.
    void Close() override;

    const std::vector<Engine::Ref<UpgradeParamUI>>& Rows() const { return _upgradeParamUis; }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseWindow::Fields(),
            std::tuple{Engine::Field("_contentPlacement", &UpgradeParamWindow::_contentPlacement)});
    }

private:
    void CreateRows();
    void RedrawAllParamUi();

    Engine::Ref<Engine::Transform> _contentPlacement;
    std::vector<Engine::Ref<UpgradeParamUI>> _upgradeParamUis;
    std::shared_ptr<IUpgradeShop> _shop;
    const UnitConfig* _playerConfig = nullptr;
};

}  // namespace Game::Scripts
