#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/ui/GuiAnimType.h"

namespace Plugins::GeneralTools::Scripts::UI {

class CustomGuiAnim;

// The base of every element of the screen UI: buttons, HUD parts, rows, toasts and every window. It caches
// its rect transform and start position, offers size, position and sibling helpers, and shows or hides the
// element through the open and close animations placed on it or below it. Without animations an element
// shows and hides at once, with the same callbacks and state changes.
class BaseUIBehaviour : public ::GeneralTools::Pooling::BaseBehaviour {
public:
    using Callback = std::function<void()>;

    // The element's view state.
    enum class State { None = 0, Opened = 1, Closed = 2, PlayingAnim = 3 };

    // Shared animation timings in seconds, kept as settings for the game's own tweens.
    static inline float PositionAnimTime = 0.2f;
    static inline float ScaleAnimTime = 0.1f;
    static inline float RotationAnimTime = 0.1f;

    // Looks up the rect transform and the animations once. Later calls return the cached rect transform.
    Engine::RectTransform* CacheInfo();
    Engine::RectTransform* RectTransform();

    int SiblingIndex();
    glm::vec2 StartPos() const { return _startPos; }
    glm::vec2 LocalPosition();

    // Width and height become x * scale and y * scale with the current anchors.
    BaseUIBehaviour& SetSize(float x, float y, float scale = 1.0f);
    BaseUIBehaviour& SetSize(glm::vec2 size, float scale = 1.0f);
    glm::vec2 GetSize();
    // Multiplies the size (not the transform's scale).
    BaseUIBehaviour& SetScale(float scale);
    BaseUIBehaviour& SetPosition(float x, float y, float scale = 1.0f);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void SetSiblingIndex(int index);

    virtual void PlayShow(Callback callback = nullptr, float delay = 0.0f);
    virtual void PlayHide(Callback callback = nullptr, float delay = 0.0f);
    // Plays the open or close animations; the element's animation ends when its first animation ends.
    virtual void PlayAnim(GuiAnimType animType, Callback callback = nullptr, float delay = 0.0f);
    virtual void OnAnimStarted() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    // Jumps to the end state: the callback first, then activation and the animations' end poses.
    virtual void ForceAnim(GuiAnimType animType, Callback callback = nullptr);

    // Tweens on the manual clock that the game's frame loop advances. Ease and delay apply only when given.
    Engine::Tween AnimateScale(float value, float duration, std::optional<Engine::Ease> ease = std::nullopt,
                               std::optional<float> delay = std::nullopt, Callback onComplete = nullptr);
    // Completes at once (no tween) when the element already sits at the target.
    Engine::Tween AnimatePosition(glm::vec2 targetPos, float duration,
                                  std::optional<Engine::Ease> ease = std::nullopt,
                                  Callback onComplete = nullptr);
    Engine::Tween AnimateRotation(float value, float duration,
                                  std::optional<Engine::Ease> ease = std::nullopt,
                                  std::optional<float> delay = std::nullopt, Callback onComplete = nullptr);
    void KillAnimTweens();

    State ViewState() const { return _viewState; }
    std::vector<Engine::Ref<CustomGuiAnim>>& CustomAnims() { return _customAnims; }

protected:
    // Runs the hook of the new state when the state changes.
    void SetViewState(State state);

private:
    void FinishAnim(GuiAnimType animType, const Callback& callback);
    void ForgetTween(const Engine::Tween& tween);
    // Keeps the tween in its slot until it completes, then calls onComplete and forgets it.
    Engine::Tween Track(Engine::Tween tween, Engine::Tween& slot, Callback onComplete);

    Engine::Ref<Engine::RectTransform> _cachedRectTransform;
    bool _cached = false;
    glm::vec2 _startPos{0.0f};
    Engine::Tween _posTween;
    Engine::Tween _scaleTween;
    Engine::Tween _rotationTween;
    State _viewState = State::None;
    std::vector<Engine::Ref<CustomGuiAnim>> _customAnims;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
