#pragma once

#include <functional>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/ui/GuiAnimType.h"

namespace Plugins::GeneralTools::Scripts::UI {

// An open/close animation of a UI element, placed on the element or below it. Its tweens run on the tween
// library's clock that ignores the time scale, so windows animate while the game is paused. The base
// animation has no motion: opening and closing complete at once.
class CustomGuiAnim : public ::GeneralTools::Pooling::BaseBehaviour {
public:
    using Callback = std::function<void()>;

    // Seconds of the open and close animations.
    float DurationShow = 0.3f;
    float DurationHide = 0.1f;
    Engine::AnimationCurve CurveShow = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve CurveHide = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Tween Tween;

    // What moves: the set target, else the animation's own rect transform. Looked up again while missing.
    Engine::RectTransform* Target();
    void SetTarget(Engine::RectTransform* target);

    // Kills the running tween, then plays the open or close animation.
    virtual CustomGuiAnim& PlayAnim(GuiAnimType type, Callback callback);
    // Delays the running tween, when there is one.
    virtual CustomGuiAnim& SetDelay(float delay);
    virtual void PlayOpenAnim(Callback callback);
    virtual void PlayCloseAnim(Callback callback);
    // Jumps to the end pose of the animation.
    virtual void Force(GuiAnimType /*type*/) {}
    void KillTween();

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_target", &CustomGuiAnim::_target),
                          FRONTIER_FIELD(CustomGuiAnim, DurationShow),
                          FRONTIER_FIELD(CustomGuiAnim, DurationHide),
                          FRONTIER_FIELD(CustomGuiAnim, CurveShow), FRONTIER_FIELD(CustomGuiAnim, CurveHide)};
    }

protected:
    // Eases by the open or close curve on the clock that ignores the time scale, and calls back on
    // completion.
    Engine::Tween Prepare(Engine::Tween tween, GuiAnimType type, Callback callback);
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> _target;
    bool _isCached = false;
    Engine::Ref<Engine::RectTransform> _cachedRectTransform;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
