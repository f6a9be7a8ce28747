/*
 * Flies one icon along two straight legs with a single tween that runs a progress value from 0 to
 * 1. MoveTo turns the progress into a position from a start point and an offset, and the end of
 * the first leg swaps in the values of the second. SetPositions has to come before SetRange,
 * SetPhase before StartTween, and SetDelay after StartTween, since each relies on what the earlier
 * call stored or created.
 */
#include "game/presentation/overlays/ResourceBubbleUI.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/tools/Random.h"
#include "game/core/sprites/GameResourcesTools.h"

namespace Game::Scripts {
namespace {

// A uniformly drawn point of the unit disc.
glm::vec2 InsideUnitCircle() {
    using GeneralTools::Tools::Random;
    const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root evens out the density, because area grows with the square of the radius. A
    // draw of 0.25 gives radius 0.5, and that inner disc holds just a quarter of the area.
    const float radius = std::sqrt(Random::Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace

ResourceBubbleUI& ResourceBubbleUI::SetPositions(const glm::vec2& start, const glm::vec2& target) {
    _startMovePos = start;
    // Until SetRange picks a scatter point, the middle equals the start and the offset is zero, so
    // the first leg would stand still.
    _middlePos = start;
    _targetPos = target;
    _delta = glm::vec2(0.0f);
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(glm::vec3(start, 0.0f));
    transform->SetLocalScale(glm::vec3(1.0f));
    // Hidden here and shown again by the tween's OnStart callback.
    Owner()->SetActive(false);
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetRange(float range) {
    _middlePos = _startMovePos + InsideUnitCircle() * range;
    // MoveTo reads the offset on each update, so this also takes effect on a tween that has
    // already been created. From (100, 100) with range 100, a disc point of (0.5, 0) gives the
    // middle (150, 100) and the offset (50, 0).
    _delta = _middlePos - _startMovePos;
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::Redraw(BubbleTypes type, float /*value*/) {
    if (auto* image = _image.Get();
        image != nullptr && (type == BubbleTypes::Soft || type == BubbleTypes::Experience)) {
        image->SetSprite(GameResourcesTools::GetSprite(type));
    }
    // Recorded even for kinds whose sprite is left alone, because the container reports it on
    // landing.
    _bubbleType = type;
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetDelay(float delay) {
    // Affects the current tween only: StartTween builds a new one with its own delay, and the
    // second leg uses _secondPhaseDelay.
    _tween.SetDelay(delay);
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetTimings(float firstPhaseDuration, float secondPhaseDuration,
                                               float secondPhaseDelay) {
    _firstPhaseDuration = firstPhaseDuration;
    _secondPhaseDuration = secondPhaseDuration;
    _secondPhaseDelay = secondPhaseDelay;
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetPhase(Phase phase) {
    _phase = phase;
    return *this;
}

void ResourceBubbleUI::StartTween(float duration, float delay) {
    // The tween's getter reads this value as its starting point, so it must be back at 0 before a
    // new leg.
    _progress = 0.0f;
    _tween.Kill();
    // The phase is read here to choose the easing: the first leg slows down into the scatter
    // point, the second speeds up towards the target.
    _tween = Engine::Tweens::To<float>([this] { return _progress; },
                                       [this](float value) { _progress = value; }, 1.0f, duration)
                 .SetEase(_phase == Phase::First ? Engine::Ease::OutCubic : Engine::Ease::InCubic)
                 .SetDelay(delay)
                 .SetUpdate(Engine::UpdateType::Manual)
                 .SetTarget(this)
                 .OnStart([this] { Owner()->SetActive(true); })
                 .OnUpdate([this] { MoveTo(_progress); })
                 .OnComplete([this] { OnTweenPlayed(); });
}

void ResourceBubbleUI::MoveTo(float progress) {
    // With start (100, 100) and offset (50, 0), progress 0.5 gives (125, 100).
    GetTransform()->SetPosition(glm::vec3(_startMovePos + progress * _delta, 0.0f));
}

void ResourceBubbleUI::OnTweenPlayed() {
    // The finished tween is ending on its own; only a later one may be killed through the handle.
    _tween = Engine::Tween();
    if (_phase == Phase::First) {
        // The second leg starts where the first ended, and its offset makes progress 1 land
        // exactly on the target: middle (150, 100) and target (400, 600) give (250, 500). The
        // phase must change before StartTween, which picks the easing from it.
        _startMovePos = _middlePos;
        _delta = _targetPos - _middlePos;
        _phase = Phase::Second;
        StartTween(_secondPhaseDuration, _secondPhaseDelay);
        return;
    }
    OnCompleted();
}

void ResourceBubbleUI::OnCompleted() {
    if (OnEventCompleted) {
        // The handler parks the icon and may drop itself: call a copy.
        const auto handler = OnEventCompleted;
        handler(*this);
    }
}

void ResourceBubbleUI::Play() {
    _phase = Phase::First;
    StartTween(_firstPhaseDuration, 0.0f);
}

void ResourceBubbleUI::Stop() {
    _tween.Kill();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ResourceBubbleUI)
