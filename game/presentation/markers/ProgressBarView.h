#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Game::Scripts {

// A world-space bar with a value label, facing the camera.
class ProgressBarView : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // Takes the main camera when none is set, then shows the bar.
    void Init();
    // The slider shows the progress, the label the value.
    void UpdateUI(double value, float progress);
    Engine::Transform* CameraTransform() const { return _camera.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_slider", &ProgressBarView::_slider),
                          Engine::Field("_hp", &ProgressBarView::_hp),
                          Engine::Field("_camera", &ProgressBarView::_camera)};
    }

private:
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::RichText> _hp;
    Engine::Ref<Engine::Transform> _camera;
};

}  // namespace Game::Scripts
