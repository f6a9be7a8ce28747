#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/presentation/windows/UpgradeParamUI.h"
#include "game/presentation/windows/tabs/BaseTabContent.h"

namespace Game::Scripts {

// The player tab: four character rows, bound to the player's first parameters in its configuration's
// order; the rows left over say "Coming soon".
class UpgradePlayerTabContent : public BaseTabContent {
public:
    static constexpr int UPGRADE_PARAM_UI_COUNT = 4;

    void StartMe() override;
    void UpdateContent() override;

    // The rows bound to a parameter, in order.
    const std::vector<Engine::Ref<UpgradeParamUI>>& Items() const { return _items; }
    // Every row, the "Coming soon" ones included.
    const std::vector<Engine::Ref<UpgradeParamUI>>& Rows() const { return _rows; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_contentContainer", &UpgradePlayerTabContent::_contentContainer)};
    }

private:
    Engine::Ref<Engine::Transform> _contentContainer;
    std::vector<Engine::Ref<UpgradeParamUI>> _items;
    std::vector<Engine::Ref<UpgradeParamUI>> _rows;
};

}  // namespace Game::Scripts
