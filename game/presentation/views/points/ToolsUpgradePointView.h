#pragma once

#include <tuple>

#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// The workbench: its window pad and the spot where the tile map places its blacksmith.
class ToolsUpgradePointView : public BasePointView {
public:
    void Init() override;

    InteractiveView* InteractivePad() const { return _interactiveView.Get(); }
    Engine::Transform* NpcPoint() const { return _npcPoint.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_interactiveView", &ToolsUpgradePointView::_interactiveView),
                       Engine::Field("_npcPoint", &ToolsUpgradePointView::_npcPoint)});
    }

private:
    Engine::Ref<InteractiveView> _interactiveView;
    Engine::Ref<Engine::Transform> _npcPoint;
};

}  // namespace Game::Scripts
