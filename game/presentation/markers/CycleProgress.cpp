/*
 * Passes a world position to the transform, and a fill and colour to the bar image; without a bar
 * those two do nothing.
 */
#include "game/presentation/markers/CycleProgress.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void CycleProgress::SetPosition(const glm::vec3& position) {
    GetTransform()->SetPosition(position);
}

void CycleProgress::UpdateUI(float value) {
    if (auto* bar = _bar.Get()) {
        // Passed on as given, so the range is up to the caller.
        bar->SetFillAmount(value);
    }
}

void CycleProgress::SetColor(const Engine::Color& color) {
    if (auto* bar = _bar.Get()) {
        bar->SetColor(color);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CycleProgress)
