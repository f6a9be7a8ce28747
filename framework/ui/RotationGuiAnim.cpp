/*
 * Turns the target to a start angle and tweens it back to zero rotation, after a delay that can be
 * lengthened once the tween exists.
 */
#include "framework/ui/RotationGuiAnim.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace Plugins::GeneralTools::Scripts::UI {

void RotationGuiAnim::PlayOpenAnim(Callback callback) {
    Engine::RectTransform* target = Target();
    if (target == nullptr) {
        CustomGuiAnim::PlayOpenAnim(std::move(callback));
        return;
    }
    Engine::Transform* transform = target->GetTransform();
    transform->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, _outOffScreenRotation));
    auto tween = Engine::Tweens::LocalRotate(transform, glm::vec3(0.0f), DurationShow);
    tween.SetDelay(_delay);
    Prepare(tween, GuiAnimType::Open, std::move(callback));
}

CustomGuiAnim& RotationGuiAnim::SetDelay(float delay) {
    if (Tween.IsValid()) {
        // Counts from the configured delay, so repeated calls don't add up: 0.2 with 0.3 gives 0.5
        // each time. Without a valid tween the value is dropped.
        Tween.SetDelay(_delay + delay);
    }
    return *this;
}

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::RotationGuiAnim)
