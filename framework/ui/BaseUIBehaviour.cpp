/*
 * Shows, hides, sizes and tweens one UI element. PlayShow and PlayHide go through PlayAnim, which
 * either switches the element at once or starts the animations in _customAnims and lets the first
 * one report to FinishAnim. Both routes end in SetViewState, which runs the hook of the new state.
 * CacheInfo fills the rect transform, start position and animation list on first use. The Animate
 * helpers are independent of the view state: each keeps its running tween in its own slot, and
 * Track clears that slot on completion.
 */
#include "framework/ui/BaseUIBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/CustomGuiAnim.h"

namespace Plugins::GeneralTools::Scripts::UI {

// The first call is final even when no rect transform is found: _cached is set regardless, so
// later calls return null without another lookup. _startPos is the anchored position at that first
// call, not at creation.
Engine::RectTransform* BaseUIBehaviour::CacheInfo() {
    if (_cached) {
        return _cachedRectTransform.Get();
    }
    if (Engine::RectTransform* rect = GetComponent<Engine::RectTransform>()) {
        _cachedRectTransform = rect;
        _startPos = rect->AnchoredPosition();
    }
    // Only animations on objects active right now are gathered: a window deactivated by the registry
    // before its initialisation ends up with the default pop instead.
    for (CustomGuiAnim* anim : GetComponentsInChildren<CustomGuiAnim>(false)) {
        _customAnims.emplace_back(anim);
    }
    _cached = true;
    return _cachedRectTransform.Get();
}

Engine::RectTransform* BaseUIBehaviour::RectTransform() {
    return CacheInfo();
}

int BaseUIBehaviour::SiblingIndex() {
    return GetTransform()->GetSiblingIndex();
}

glm::vec2 BaseUIBehaviour::LocalPosition() {
    const glm::vec3 position = GetTransform()->LocalPosition();
    return {position.x, position.y};
}

BaseUIBehaviour& BaseUIBehaviour::SetSize(float x, float y, float scale) {
    if (Engine::RectTransform* rect = CacheInfo()) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, x * scale);
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, y * scale);
    }
    return *this;
}

BaseUIBehaviour& BaseUIBehaviour::SetSize(glm::vec2 size, float scale) {
    return SetSize(size.x, size.y, scale);
}

glm::vec2 BaseUIBehaviour::GetSize() {
    Engine::RectTransform* rect = CacheInfo();
    return rect != nullptr ? rect->SizeDelta() : glm::vec2(0.0f);
}

// Works on the current size, so calls compound: where size delta equals size, a width of 100
// becomes 200 after SetScale(2) and 400 after a second SetScale(2).
BaseUIBehaviour& BaseUIBehaviour::SetScale(float scale) {
    return SetSize(GetSize(), scale);
}

BaseUIBehaviour& BaseUIBehaviour::SetPosition(float x, float y, float scale) {
    GetTransform()->SetLocalPosition(glm::vec3(x * scale, y * scale, 0.0f));
    return *this;
}

void BaseUIBehaviour::SetAsFirstSibling() {
    GetTransform()->SetAsFirstSibling();
}
void BaseUIBehaviour::SetAsLastSibling() {
    GetTransform()->SetAsLastSibling();
}
void BaseUIBehaviour::SetSiblingIndex(int index) {
    GetTransform()->SetSiblingIndex(index);
}

void BaseUIBehaviour::PlayShow(Callback callback, float delay) {
    PlayAnim(GuiAnimType::Open, std::move(callback), delay);
}

void BaseUIBehaviour::PlayHide(Callback callback, float delay) {
    PlayAnim(GuiAnimType::Close, std::move(callback), delay);
}

// A request made while another animation plays passes the check below, since PlayingAnim matches
// neither target. CustomGuiAnim::PlayAnim then kills the old tween, so the callback of the
// interrupted request is not called.
void BaseUIBehaviour::PlayAnim(GuiAnimType animType, Callback callback, float delay) {
    const State target = animType == GuiAnimType::Open ? State::Opened : State::Closed;
    if (_viewState == target) {
        if (callback) {
            callback();
        }
        return;
    }
    if (_customAnims.empty() && !_cached) {
        CacheInfo();
    }
    if (_customAnims.empty()) {
        // With no animations the delay has no effect. The callback runs before the state change,
        // as in FinishAnim, so it still reads the old view state.
        Owner()->SetActive(animType == GuiAnimType::Open);
        if (callback) {
            callback();
        }
        SetViewState(target);
        return;
    }
    if (animType == GuiAnimType::Open) {
        Owner()->SetActive(true);
    }
    // Must precede the loop: the base CustomGuiAnim completes inside its PlayAnim call, and a
    // later assignment would overwrite the Opened or Closed that FinishAnim has set.
    SetViewState(State::PlayingAnim);
    // Copy: a completion that runs within the call may change the list.
    const auto anims = _customAnims;
    Engine::Ref<BaseUIBehaviour> self(this);
    bool first = true;
    for (const auto& anim : anims) {
        if (!anim) {
            continue;
        }
        CustomGuiAnim::Callback completion;
        if (first) {
            // The element's animation ends when its first animation ends.
            completion = [self, animType, callback] {
                if (self) {
                    self->FinishAnim(animType, callback);
                }
            };
            first = false;
        }
        // The delay is set after PlayAnim because that call creates the tween; an animation that
        // finished without a tween ignores it.
        anim->PlayAnim(animType, std::move(completion)).SetDelay(delay);
    }
}

void BaseUIBehaviour::FinishAnim(GuiAnimType animType, const Callback& callback) {
    if (animType == GuiAnimType::Close) {
        Owner()->SetActive(false);
    }
    if (callback) {
        callback();
    }
    SetViewState(animType == GuiAnimType::Open ? State::Opened : State::Closed);
}

// Applies the end poses even when the view state already matches; only the hooks are tied to a
// change of state.
void BaseUIBehaviour::ForceAnim(GuiAnimType animType, Callback callback) {
    if (callback) {
        callback();
    }
    Owner()->SetActive(animType == GuiAnimType::Open);
    SetViewState(animType == GuiAnimType::Open ? State::Opened : State::Closed);
    // Comes after SetActive, so forcing open can gather animations on an element that was inactive
    // until now.
    if (!_cached) {
        CacheInfo();
    }
    for (const auto& anim : _customAnims) {
        if (anim) {
            anim->Force(animType);
        }
    }
}

void BaseUIBehaviour::SetViewState(State state) {
    if (_viewState == state) {
        return;
    }
    // Stored before the hook runs, so a hook that reads ViewState or requests the same state again
    // sees the new value.
    _viewState = state;
    switch (state) {
        case State::Opened:
            OnOpened();
            break;
        case State::Closed:
            OnClosed();
            break;
        case State::PlayingAnim:
            OnAnimStarted();
            break;
        case State::None:
            break;
    }
}

// Clears only a slot that still holds this tween. If onComplete started a new tween on the same
// channel, the slot holds the new one and must keep it, or the next Animate call could not kill
// it.
void BaseUIBehaviour::ForgetTween(const Engine::Tween& tween) {
    for (Engine::Tween* slot : {&_posTween, &_scaleTween, &_rotationTween}) {
        if (*slot == tween) {
            *slot = {};
        }
    }
}

namespace {

// Applies the optional settings of the Animate helpers and runs them on the game's manual clock.
void Setup(Engine::Tween& tween, std::optional<Engine::Ease> ease, std::optional<float> delay) {
    tween.SetUpdate(Engine::UpdateType::Manual);
    if (ease.has_value()) {
        tween.SetEase(*ease);
    }
    if (delay.has_value()) {
        tween.SetDelay(*delay);
    }
}

}  // namespace

Engine::Tween BaseUIBehaviour::Track(Engine::Tween tween, Engine::Tween& slot, Callback onComplete) {
    slot = tween;
    Engine::Ref<BaseUIBehaviour> self(this);
    tween.OnComplete([self, tween, onComplete] {
        if (onComplete) {
            onComplete();
        }
        if (self) {
            self->ForgetTween(tween);
        }
    });
    return tween;
}

Engine::Tween BaseUIBehaviour::AnimateScale(float value, float duration, std::optional<Engine::Ease> ease,
                                            std::optional<float> delay, Callback onComplete) {
    _scaleTween.Kill();
    Engine::Tween tween = Engine::Tweens::Scale(GetTransform(), value, duration);
    Setup(tween, ease, delay);
    return Track(tween, _scaleTween, std::move(onComplete));
}

Engine::Tween BaseUIBehaviour::AnimatePosition(glm::vec2 targetPos, float duration,
                                               std::optional<Engine::Ease> ease, Callback onComplete) {
    Engine::RectTransform* rect = CacheInfo();
    // A missing rect transform also counts as done, so a caller waiting for onComplete still gets
    // it, with an empty tween returned.
    if (rect == nullptr || glm::distance(rect->AnchoredPosition(), targetPos) < 0.000001f) {
        if (onComplete) {
            onComplete();
        }
        return {};
    }
    _posTween.Kill();
    Engine::Ref<Engine::RectTransform> target(rect);
    Engine::Tween tween = Engine::Tweens::To<glm::vec2>(
        [target] { return target ? target->AnchoredPosition() : glm::vec2(0.0f); },
        [target](const glm::vec2& position) {
            if (target) {
                target->SetAnchoredPosition(position);
            }
        },
        targetPos, duration);
    tween.SetTarget(static_cast<const Engine::Object*>(rect));
    Setup(tween, ease, std::nullopt);
    return Track(tween, _posTween, std::move(onComplete));
}

Engine::Tween BaseUIBehaviour::AnimateRotation(float value, float duration, std::optional<Engine::Ease> ease,
                                               std::optional<float> delay, Callback onComplete) {
    _rotationTween.Kill();
    Engine::Tween tween = Engine::Tweens::LocalRotate(GetTransform(), glm::vec3(0.0f, 0.0f, value), duration);
    Setup(tween, ease, delay);
    return Track(tween, _rotationTween, std::move(onComplete));
}

// Stops only the show and hide animations, not the three slot tweens. FinishAnim is not called for
// a stopped animation, so the view state stays as it was.
void BaseUIBehaviour::KillAnimTweens() {
    for (const auto& anim : _customAnims) {
        if (anim) {
            anim->KillTween();
        }
    }
}

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour)
