#pragma once

#include <tuple>

#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// The level-upgrade station: a pad, and the zones its activation swaps.
class UpgradeLevelPointView : public BasePointView {
public:
    void Init() override;
    // Confetti, then the haptic pulse.
    void CompleteBuild() override;
    // Hides DeactivateZone, shows OpenZone, then completes the build.
    void Activate();

    InteractiveView* InteractivePad() const { return _interactiveView.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_interactiveView", &UpgradeLevelPointView::_interactiveView),
                       Engine::Field("DeactivateZone", &UpgradeLevelPointView::_deactivateZone),
                       Engine::Field("OpenZone", &UpgradeLevelPointView::_openZone)});
    }

private:
    Engine::Ref<InteractiveView> _interactiveView;
    Engine::Ref<Engine::SceneObject> _deactivateZone;
    Engine::Ref<Engine::SceneObject> _openZone;
};

}  // namespace Game::Scripts
