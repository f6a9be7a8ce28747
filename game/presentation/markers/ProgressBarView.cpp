/*
 * Prepares the bar with a camera and feeds its slider and label, each optional.
 */
#include "game/presentation/markers/ProgressBarView.h"

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace Game::Scripts {

void ProgressBarView::Init() {
    // A camera already set is kept. If there is no main camera yet, the reference stays empty and
    // a later Init tries again.
    if (!_camera) {
        if (auto* camera = Engine::Camera::Main()) {
            _camera = Engine::Ref<Engine::Transform>(camera->GetTransform());
        }
    }
    Owner()->SetActive(true);
}

// Neither argument is derived from the other, so the caller keeps them in step.
void ProgressBarView::UpdateUI(double value, float progress) {
    if (auto* slider = _slider.Get()) {
        slider->SetValue(progress);
    }
    if (auto* label = _hp.Get()) {
        label->SetText(Engine::Format("{0}", value));
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ProgressBarView)
