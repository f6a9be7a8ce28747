/*
 * Shows the bound progress as an image's fill, passing its value on unchanged, or 0 when nothing
 * is bound.
 */
#include "game/presentation/hud/CircleProgressUI.h"

#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void CircleProgressUI::Redraw() {
    if (auto* fill = _fill.Get()) {
        fill->SetFillAmount(BoundProgress() ? BoundProgress()->ProgressValue() : 0.0f);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CircleProgressUI)
