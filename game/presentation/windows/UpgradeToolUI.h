#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/Event.h"
#include "game/core/balance/ToolUpgradeConfig.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/windows/UpgradeRowUI.h"

namespace Game::Scripts {

// One row of the tool upgrade window: one tool of the balance, raised one level per purchase and paid in
// the resources of the balance's next step. Its level lives in the current region's parameters; while the
// free tool flag is set the next step costs nothing.
class UpgradeToolUI : public UpgradeRowUI {
public:
    UpgradeToolUI() : UpgradeRowUI(0.0f) {}

    // The level parameter, the name and the sprite prefix of a tool's row; false for a tool without one.
    static bool RowOf(MiningToolType tool, GameParamType& level, std::string& name,
                      std::string& spritePrefix);

    // Binds the row to the tool's steps. A tool without a row is logged and its row hidden.
    void Init(std::shared_ptr<IUpgradeShop> shop, const ToolUpgradeConfig& config);
    // Redraws the increase, price and button from the game's current state.
    void UpdateItem();

    // Raised after every purchase.
    GeneralTools::Event<> OnPurchase;

    const std::shared_ptr<GameParam>& UpgradeParam() const { return _upgradeParam; }
    MiningToolType ToolType() const { return _upgradeData.ToolType; }
    bool IsFree() const { return _isFree; }
    bool Purchasable() const;
    // The name of the sprite the icon shows: the tool that the next step buys.
    const std::string& IconName() const { return _iconName; }

private:
    void OnPurchaseButtonClicked() override;
    // The cost of the next step; null at the maximum.
    const std::vector<ResourceValue>* NextCost() const;
    void DrawIcon();

    ToolUpgradeConfig _upgradeData;
    GameParamType _levelType = GameParamType::None;
    // Taken again from the region at every redraw, so a region change never leaves the row on old data.
    std::shared_ptr<GameParam> _upgradeParam;
    bool _isFree = false;
    std::string _spriteName;
    std::string _iconName;
};

}  // namespace Game::Scripts
