/*
 * Places the bar and turns health numbers into a slider fraction, plus a repair icon for one bar
 * type. Redraw keeps nothing between calls, so it must be called again whenever either number
 * changes.
 */
#include "game/presentation/overlays/HealthBarUI.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

namespace Game::Scripts {

void HealthBarUI::SetPosition(const glm::vec3& worldPosition) {
    GetTransform()->SetPosition(worldPosition);
}

void HealthBarUI::Redraw(int currentHealth, int maxHealth) {
    if (auto* slider = _healthSlider.Get()) {
        // Cast before dividing, since integers would give 0 for anything below full: 30 of 120
        // reads 0.25.
        slider->SetValue(maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth)
                                       : 0.0f);
    }
    // Other bar types leave the icon as it was.
    if (_healthBarType == HealthBarType::Point) {
        if (auto* icon = _repairIcon.Get()) {
            icon->SetEnabled(currentHealth < maxHealth);
        }
    }
}

void HealthBarUI::Blink() {
    if (auto* animation = _animation.Get()) {
        animation->Stop();
        animation->Rewind();
        animation->Play();
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::HealthBarUI)
