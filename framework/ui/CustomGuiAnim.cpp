/*
 * Base for one show or hide animation of a rect transform. PlayAnim stops the running tween and
 * hands over to PlayOpenAnim or PlayCloseAnim, whose versions here just run the callback at once.
 * Prepare gives a tween its clock, curve and completion and stores it in Tween, where SetDelay and
 * KillTween reach it.
 */
#include "framework/ui/CustomGuiAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Plugins::GeneralTools::Scripts::UI {

// An explicit _target wins over the rect transform on the same object.
Engine::RectTransform* CustomGuiAnim::Target() {
    if (_isCached && _cachedRectTransform) {
        return _cachedRectTransform.Get();
    }
    Engine::RectTransform* target = _target ? _target.Get() : GetComponent<Engine::RectTransform>();
    // A target that cannot be resolved now is looked up again on the next use.
    _isCached = target != nullptr;
    _cachedRectTransform = target;
    return target;
}

void CustomGuiAnim::SetTarget(Engine::RectTransform* target) {
    _target = target;
    _cachedRectTransform = target;
    _isCached = target != nullptr;
}

CustomGuiAnim& CustomGuiAnim::PlayAnim(GuiAnimType type, Callback callback) {
    KillTween();
    if (type == GuiAnimType::Close) {
        PlayCloseAnim(std::move(callback));
    } else {
        PlayOpenAnim(std::move(callback));
    }
    return *this;
}

CustomGuiAnim& CustomGuiAnim::SetDelay(float delay) {
    // Must follow PlayAnim, which drops the previous tween; with no tween, as in the base class,
    // the delay is ignored.
    if (Tween.IsValid()) {
        Tween.SetDelay(delay);
    }
    return *this;
}

void CustomGuiAnim::PlayOpenAnim(Callback callback) {
    if (callback) {
        callback();
    }
}

void CustomGuiAnim::PlayCloseAnim(Callback callback) {
    if (callback) {
        callback();
    }
}

void CustomGuiAnim::KillTween() {
    // A killed tween's completion never runs, so a restarted animation reports only its own end.
    Tween.Kill();
    Tween = {};
}

Engine::Tween CustomGuiAnim::Prepare(Engine::Tween tween, GuiAnimType type, Callback callback) {
    tween.SetUpdate(Engine::UpdateType::Independent)
        .SetEase(type == GuiAnimType::Open ? CurveShow : CurveHide);
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
    Tween = tween;
    return tween;
}

void CustomGuiAnim::OnDestroy() {
    // Stops the completion from running after this component is gone.
    KillTween();
}

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::CustomGuiAnim)
