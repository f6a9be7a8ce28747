/*
 * Supplies a station's pad and trainer position from scene references, on top of what every
 * station has.
 */
#pragma once

#include <tuple>

#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// The training place: its window pad and the spot where its trainer stands.
class UpgradePlayerPointView : public BasePointView {
public:
    void Init() override;

    InteractiveView* InteractivePad() const { return _interactiveView.Get(); }
    // Null when the scene assigns no spot, so check it before placing the trainer.
    Engine::Transform* NpcPoint() const { return _npcPoint.Get(); }

    // The base list comes first and must be joined by hand, because this function hides it.
    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_interactiveView", &UpgradePlayerPointView::_interactiveView),
                       Engine::Field("_npcPoint", &UpgradePlayerPointView::_npcPoint)});
    }

private:
    Engine::Ref<InteractiveView> _interactiveView;
    Engine::Ref<Engine::Transform> _npcPoint;
};

}  // namespace Game::Scripts
