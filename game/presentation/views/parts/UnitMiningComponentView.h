/*
 * Keeps a character's list of tools as a unit part and exposes it read-only under the mining kind.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/interfaces/IUnitViewComponent.h"
#include "game/presentation/views/parts/MiningTool.h"

namespace Game::Scripts {

// The tools a character can take in hand.
class UnitMiningComponentView : public GeneralTools::Pooling::BaseBehaviour, public IUnitViewComponent {
public:
    UnitComponentType Type() const override { return UnitComponentType::MiningComponent; }
    // Returns a reference to the part's own vector, so it must not outlive the part; the list may
    // be empty.
    const std::vector<MiningTool>& Tools() const { return _tools; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_tools", &UnitMiningComponentView::_tools)};
    }

private:
    std::vector<MiningTool> _tools;
};

}  // namespace Game::Scripts
