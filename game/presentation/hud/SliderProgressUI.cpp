/*
 * Shows the bound progress on a slider and as a percentage label.
 */
#include "game/presentation/hud/SliderProgressUI.h"

#include "engine/core/Format.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void SliderProgressUI::Redraw() {
    const auto& progress = BoundProgress();
    // The slider takes the share as it is and the label takes it times 100: 0.25 gives 0.25 and
    // "25%". Without a progress the slider goes to 0 and the label is emptied.
    const float value = progress ? progress->ProgressValue() : 0.0f;
    if (auto* slider = _slider.Get()) {
        slider->SetValue(value);
    }
    if (auto* text = _text.Get()) {
        text->SetText(progress ? Engine::Format("{0}%", value * 100.0f) : std::string());
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::SliderProgressUI)
