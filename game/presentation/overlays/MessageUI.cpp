/*
 * Plays one toast through two tweens: a slide of its height and a timer that first holds it, then
 * fades it. Play resets the look and starts both, the timer's end starts the fade through
 * OnShowed, and the fade's end raises OnEventCompleted so the owner can take the toast back. The
 * tweens use manual updates, so they advance only when the manual tween update is driven.
 */
#include "game/presentation/overlays/MessageUI.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Game::Scripts {
namespace {

Engine::Tween MoveAnchoredY(Engine::RectTransform* rect, float y, float duration) {
    return Engine::Tweens::To<float>([rect] { return rect->AnchoredPosition().y; },
                                     [rect](float value) {
                                         // x is read afresh at each step, so the tween changes the
                                         // height alone.
                                         rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
                                     },
                                     y, duration)
        .SetUpdate(Engine::UpdateType::Manual);
}

}  // namespace

float MessageUI::BackAlpha() const {
    const Engine::UiImage* back = _back.Get();
    return back != nullptr ? back->GetColor().a : 0.0f;
}

void MessageUI::Play(const std::string& text, const Engine::RectTransform& reference) {
    if (auto* label = _text.Get()) {
        label->SetText(text);
        // A reused toast comes back with the alpha its last fade left, so label and band are both
        // made visible again.
        label->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    Engine::RectTransform* rect = RectTransform();
    GetTransform()->SetLocalScale(reference.GetTransform()->LocalScale());
    rect->SetOffsetMin(reference.OffsetMin());
    rect->SetOffsetMax(reference.OffsetMax());
    rect->SetSizeDelta(reference.SizeDelta());
    // Written after the copied layout values, so that none of them replaces the start height.
    rect->SetAnchoredPosition({0.0f, START_Y});
    if (auto* back = _back.Get()) {
        back->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, BACK_ALPHA));
    }
    // Tweens left from an earlier play would go on writing to the same toast once their handles
    // are overwritten below.
    Stop();
    _moveTween = MoveAnchoredY(rect, 0.0f, SLIDE_TIME).SetTarget(this);
    _progress = 0.0f;
    // Nothing is drawn from _progress; running it from 0 to 1 just measures _duration before the
    // fade.
    _visibleTween = Engine::Tweens::To<float>([this] { return _progress; },
                                              [this](float value) { _progress = value; }, 1.0f, _duration)
                        .SetUpdate(Engine::UpdateType::Manual)
                        .SetTarget(this)
                        .OnComplete([this] { OnShowed(); });
    Owner()->SetActive(true);
}

void MessageUI::OnShowed() {
    _progress = 0.0f;
    // Takes over the hold timer's handle, so Stop reaches whichever phase is running.
    _visibleTween = Engine::Tweens::To<float>([this] { return _progress; },
                                              [this](float value) { _progress = value; }, 1.0f, FADE_TIME)
                        .SetEase(Engine::Ease::OutCubic)
                        .SetUpdate(Engine::UpdateType::Manual)
                        .SetTarget(this)
                        .OnUpdate([this] { FadeStep(); })
                        .OnComplete([this] {
                            // Ends a slide still under way, so it cannot move the toast after the
                            // owner has pooled it.
                            Stop();
                            if (OnEventCompleted) {
                                // Called through a copy because the handler may clear
                                // OnEventCompleted, as MessageContainer does, while it is still
                                // running.
                                const auto handler = OnEventCompleted;
                                handler(*this);
                            }
                        });
}

// Each update of the fade takes a step off the band's alpha; the alpha never goes below 0.
void MessageUI::FadeStep() {
    Engine::UiImage* back = _back.Get();
    // Without a band there is no alpha to step from, so the label is not faded either.
    if (back == nullptr) {
        return;
    }
    const float alpha = std::max(back->GetColor().a - FADE_STEP, 0.0f);
    back->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, alpha));
    if (auto* label = _text.Get()) {
        // The label runs one step ahead of the band: with a step of 0.1, a band going from 0.5 to
        // 0.4 puts the label at 0.3.
        label->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, std::max(alpha - FADE_STEP, 0.0f)));
    }
}

void MessageUI::Move(float y) {
    // Replaces a slide in progress, and the new one starts from the height reached so far. The
    // visible timer is untouched, so being pushed up does not prolong a toast.
    _moveTween.Kill();
    _moveTween = MoveAnchoredY(RectTransform(), y, MOVE_TIME).SetTarget(this);
}

void MessageUI::Stop() {
    _visibleTween.Kill();
    _moveTween.Kill();
}

void MessageUI::OnDestroy() {
    // The tween callbacks capture this object and its rect, so they must not outlive it.
    Stop();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MessageUI)
