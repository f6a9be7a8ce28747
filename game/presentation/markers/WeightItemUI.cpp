/*
 * Tints the cell's image with one of two configurable colours; the cell stores no state, so the
 * colour is the only record.
 */
#include "game/presentation/markers/WeightItemUI.h"

#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void WeightItemUI::SetFilled() {
    if (auto* image = _image.Get()) {
        image->SetColor(_filled);
    }
}

void WeightItemUI::SetEmpty() {
    if (auto* image = _image.Get()) {
        image->SetColor(_empty);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::WeightItemUI)
