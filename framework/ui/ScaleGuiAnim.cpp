/*
 * Animates the uniform scale of the target's transform. Opening and closing both clear the tweens
 * already on the target, then hand a new scale tween to Prepare, so two of them never pull on the
 * scale at once.
 */
#include "framework/ui/ScaleGuiAnim.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace Plugins::GeneralTools::Scripts::UI {

namespace {

// Every tween on the target goes, whether it was made for its rect or its transform.
void KillTweensOn(Engine::RectTransform& target) {
    Engine::Tweens::Kill(static_cast<const void*>(&target));
    Engine::Tweens::Kill(static_cast<const void*>(target.GetTransform()));
}

}  // namespace

void ScaleGuiAnim::PlayOpenAnim(Callback callback) {
    Engine::RectTransform* target = Target();
    if (target == nullptr) {
        CustomGuiAnim::PlayOpenAnim(std::move(callback));
        return;
    }
    Engine::Transform* transform = target->GetTransform();
    transform->SetLocalScale(glm::vec3(_showStartScale));
    // Must come before the new tween is created, because killing by target would take that one
    // too.
    KillTweensOn(*target);
    Prepare(Engine::Tweens::Scale(transform, 1.0f, DurationShow), GuiAnimType::Open, std::move(callback));
}

void ScaleGuiAnim::PlayCloseAnim(Callback callback) {
    Engine::RectTransform* target = Target();
    if (target == nullptr) {
        CustomGuiAnim::PlayCloseAnim(std::move(callback));
        return;
    }
    // The scale is left as it is, so closing in the middle of an opening shrinks from the size
    // reached so far.
    KillTweensOn(*target);
    Prepare(Engine::Tweens::Scale(target->GetTransform(), _hideEndScale, DurationHide), GuiAnimType::Close,
            std::move(callback));
}

// The type makes no difference: even a forced close leaves full size, and the next opening sets
// its own start scale.
void ScaleGuiAnim::Force(GuiAnimType /*type*/) {
    KillTween();
    if (Engine::RectTransform* target = Target()) {
        target->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    }
}

// The target and any running tween are not touched, so the copied values apply from the next
// animation on.
ScaleGuiAnim& ScaleGuiAnim::CopyFrom(const ScaleGuiAnim& source) {
    DurationShow = source.DurationShow;
    DurationHide = source.DurationHide;
    CurveShow = source.CurveShow;
    CurveHide = source.CurveHide;
    _showStartScale = source._showStartScale;
    _hideEndScale = source._hideEndScale;
    return *this;
}

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::ScaleGuiAnim)
