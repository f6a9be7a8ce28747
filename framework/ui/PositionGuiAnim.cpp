/*
 * Slides a rect between two anchored positions, the shown one and the hidden one, which every path
 * here reads. PlayAnim settles both before handing over to the base class: it records the shown
 * position and, when asked, recalculates the hidden one from it. Opening and closing then build a
 * tween and give it to Prepare. Calling PlayOpenAnim before anything has recorded the shown
 * position makes the slide end at (0, 0).
 */
#include "framework/ui/PositionGuiAnim.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/tools/UIExtensionsMethods.h"

namespace Plugins::GeneralTools::Scripts::UI {

namespace {

using ::GeneralTools::Tools::Direction;
using ::GeneralTools::Tools::UIExtensionsMethods;

// The lambdas hold a Ref instead of the raw reference, so they can test that the rect is still
// there each time the tween runs them.
Engine::Tween MoveTo(Engine::RectTransform& rect, glm::vec2 position, float duration) {
    Engine::Ref<Engine::RectTransform> target(&rect);
    return Engine::Tweens::To<glm::vec2>(
               [target] { return target ? target->AnchoredPosition() : glm::vec2(0.0f); },
               [target](const glm::vec2& value) {
                   if (target) {
                       target->SetAnchoredPosition(value);
                   }
               },
               position, duration)
        .SetTarget(static_cast<const Engine::Object*>(&rect));
}

}  // namespace

void PositionGuiAnim::RecordDefaultPos() {
    // Recorded only once: a later call may find the element hidden, and storing that place would
    // make it open off screen.
    if (!_defaultPos.has_value()) {
        if (Engine::RectTransform* target = Target()) {
            _defaultPos = target->AnchoredPosition();
        }
    }
}

CustomGuiAnim& PositionGuiAnim::PlayAnim(GuiAnimType type, Callback callback) {
    RecordDefaultPos();
    if (_recalculateOutOffScreenPos) {
        CalculateOffscreenPos();
    }
    return CustomGuiAnim::PlayAnim(type, std::move(callback));
}

void PositionGuiAnim::CalculateOffscreenPos() {
    Engine::RectTransform* target = Target();
    if (target == nullptr) {
        return;
    }
    // A direction that is set or already worked out is kept, so later recalculations move the
    // element out the same way; Up is the fallback.
    if (_direction == Direction::None) {
        _direction = UIExtensionsMethods::GetHideDirection(*target);
        if (_direction == Direction::None) {
            _direction = Direction::Up;
        }
    }
    // Measured from the shown position, not from where the element sits now: after a close it sits at the
    // hidden position, and measuring from there would push the hidden position further out on every cycle.
    const glm::vec2 shown = _defaultPos.value_or(target->AnchoredPosition());
    // For example, shown (0, 50) with a delta of (0, 300) gives a hidden position of (0, 350).
    _outOffScreenPos = shown + UIExtensionsMethods::GetOutOffScreenDelta(*target, _direction, shown);
}

void PositionGuiAnim::PlayOpenAnim(Callback callback) {
    Engine::RectTransform* target = Target();
    if (target == nullptr) {
        CustomGuiAnim::PlayOpenAnim(std::move(callback));
        return;
    }
    // Jumps to the hidden position first, so the slide covers the full path even if the element
    // was already in view.
    target->SetAnchoredPosition(_outOffScreenPos);
    Prepare(MoveTo(*target, _defaultPos.value_or(glm::vec2(0.0f)), DurationShow), GuiAnimType::Open,
            std::move(callback));
}

void PositionGuiAnim::PlayCloseAnim(Callback callback) {
    Engine::RectTransform* target = Target();
    if (target == nullptr) {
        CustomGuiAnim::PlayCloseAnim(std::move(callback));
        return;
    }
    // There is no jump here: closing starts from wherever the element is, so a half-finished
    // opening turns back from that point.
    Prepare(MoveTo(*target, _outOffScreenPos, DurationHide), GuiAnimType::Close, std::move(callback));
}

void PositionGuiAnim::Force(GuiAnimType type) {
    RecordDefaultPos();
    // The running tween goes first, or its next step would overwrite the position set below.
    KillTween();
    if (Engine::RectTransform* target = Target()) {
        target->SetAnchoredPosition(type == GuiAnimType::Close ? _outOffScreenPos
                                                               : _defaultPos.value_or(glm::vec2(0.0f)));
    }
}

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::PositionGuiAnim)
