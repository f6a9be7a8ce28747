/*
 * Computes the values for jump, punch, shake and rotation tweens. Begin reads the start value once
 * through the getter; each Apply then works from that stored start and the given progress, and
 * writes through the setter. No Apply builds on the previous one, so progress may jump or run
 * backwards. The shake draws all its random numbers in Begin for the same reason.
 */
#include "engine/tween/MotionActions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// The punch curve: vibrato swings out (positive lobes) and back (negative lobes, scaled by elasticity),
// fading linearly to 0 at the end.
float PunchShape(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) {
        return 0.0f;
    }
    // Counts half swings: with vibrato 10 it runs from 0 to 20. An odd whole part is a back swing,
    // where the sine is negative.
    const float phase = t * 2.0f * static_cast<float>(std::max(1, vibrato));
    float value = std::sin(PI * phase) * (1.0f - t);
    // At t = 0.175 and vibrato 10 the phase is 3.5, so the value is -0.825; elasticity 0.5 makes
    // it -0.4125.
    if (static_cast<int>(phase) % 2 == 1) {
        value *= std::clamp(elasticity, 0.0f, 1.0f);
    }
    return value;
}

}  // namespace

JumpAction::JumpAction(Vector3Getter getter, Vector3Setter setter, const glm::vec3& end, float power,
                       int numJumps)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _power(power),
      _jumps(std::max(1, numJumps)) {}

void JumpAction::Begin(bool relative) {
    _start = _getter();
    // Turns the offset into an absolute end, so a second Begin would add the start again.
    if (relative) {
        _end += _start;
    }
}

void JumpAction::Apply(float progress) {
    glm::vec3 position = _start + (_end - _start) * progress;
    // Only the hop uses clamped progress; the straight path may overshoot with the ease.
    const float hops = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_jumps);
    const float within = progress >= 1.0f ? 0.0f : hops - std::floor(hops);
    // The parabola 4w(1 - w) is 0 at take-off and landing and 1 halfway. With 2 jumps, progress
    // 0.25 gives w = 0.5, the full height.
    position.y += _power * 4.0f * within * (1.0f - within);
    _setter(position);
}

PunchAction::PunchAction(Vector3Getter getter, Vector3Setter setter, const glm::vec3& punch, int vibrato,
                         float elasticity)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(vibrato),
      _elasticity(elasticity) {}

// The flag has no effect, as the punch is an offset from the start in either case.
void PunchAction::Begin(bool) {
    _start = _getter();
}

void PunchAction::Apply(float progress) {
    _setter(_start + _punch * PunchShape(std::clamp(progress, 0.0f, 1.0f), _vibrato, _elasticity));
}

// The generator is held by reference and must outlive the action.
ShakeAction::ShakeAction(Vector3Getter getter, Vector3Setter setter, const Settings& settings,
                         std::mt19937& random)
    : _getter(std::move(getter)), _setter(std::move(setter)), _settings(settings), _random(random) {}

void ShakeAction::Begin(bool) {
    _start = _getter();
    // At least 2, so that one random offset lies between the two zeros. Vibrato 10 over 1 s gives
    // 9 random offsets and 10 segments.
    const int count = std::max(2, static_cast<int>(std::lround(_settings.Vibrato * _settings.Duration)));
    const float randomness = std::clamp(_settings.Randomness, 0.0f, 180.0f);
    std::uniform_real_distribution<float> full(0.0f, 360.0f);
    std::uniform_real_distribution<float> spread(-randomness, randomness);
    _offsets.assign(1, glm::vec3(0.0f));
    float angle = full(_random);
    for (int i = 1; i < count; ++i) {
        const float pitch = glm::radians(spread(_random) * 0.5f);
        const float yaw = glm::radians(angle);
        const glm::vec3 direction(std::cos(yaw) * std::cos(pitch), std::sin(yaw) * std::cos(pitch),
                                  std::sin(pitch));
        // With a count of 10 the offsets shrink from 0.9 to 0.1 of the strength.
        const float fade =
            _settings.FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        _offsets.push_back(direction * _settings.Strength * fade);
        // The next offset heads roughly back across the start.
        angle += 180.0f + spread(_random);
    }
    _offsets.emplace_back(0.0f);
}

void ShakeAction::Apply(float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    const int segments = static_cast<int>(_offsets.size()) - 1;
    const float at = t * static_cast<float>(segments);
    // At t = 1 this stays on the last segment with weight 1 instead of reading past the final
    // offset. Begin must have filled the list.
    const int i = std::min(static_cast<int>(at), segments - 1);
    glm::vec3 value = _start + glm::mix(_offsets[i], _offsets[i + 1], at - static_cast<float>(i));
    if (_settings.Snapping) {
        value = glm::vec3(std::nearbyint(value.x), std::nearbyint(value.y), std::nearbyint(value.z));
    }
    _setter(value);
}

QuaternionAction::QuaternionAction(std::function<glm::quat()> getter,
                                   std::function<void(const glm::quat&)> setter, const glm::quat& end)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

void QuaternionAction::Begin(bool relative) {
    _start = _getter();
    if (relative) {
        // In this order the offset turns about the start rotation's own axes.
        _end = _start * _end;
    }
}

void QuaternionAction::Apply(float progress) {
    _setter(glm::normalize(glm::slerp(_start, _end, progress)));
}

}  // namespace Engine
