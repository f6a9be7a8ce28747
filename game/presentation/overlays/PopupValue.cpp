/*
 * Runs a floating number from the moment it is shown until it returns to the pool. Both Show
 * overloads set text, colour and starting scale first and then hand over to Play, which places the
 * popup and starts one sequence of three simultaneous tweens. That order matters, because Play
 * works out the final scale from the scale it finds on the transform. The sequence ends in Hide,
 * which parks the object for reuse.
 */
#include "game/presentation/overlays/PopupValue.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/pooling/Pool.h"
#include "framework/tools/Random.h"

namespace Game::Scripts {
namespace {

// A fraction of the scale at launch, not an absolute size: a popup starting at 1.1 ends at 0.77.
constexpr float SHRINK = 0.7f;
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

// One draw is added equally to x, y and z, so the popup grows without distortion. The default
// range of 0 gives no variation.
float PopupValue::RandomScale() const {
    return GeneralTools::Tools::Random::Range(0.0f, _randomizeScale);
}

void PopupValue::Redraw(PopupValueType type, float value) {
    Engine::RichText* text = _text.Get();
    Engine::Transform* transform = GetTransform();
    switch (type) {
        case PopupValueType::Damage:
            text->SetColor(WHITE);
            text->SetText(Engine::Format("{0}", value));
            transform->SetLocalScale(_startScale + glm::vec3(RandomScale()));
            break;
        // Healing starts 0.1 larger than damage on each axis: with a start scale of 1 and no
        // random part, 1.1 against 1.0.
        case PopupValueType::Heal:
            text->SetColor(_healColor);
            text->SetText(Engine::Format("+{0}", value));
            transform->SetLocalScale(_startScale + glm::vec3(RandomScale() + 0.1f));
            break;
        case PopupValueType::BlockDamage:
            text->SetColor(GREY);
            // The sign is flipped for display, so a value of -12 is shown as 12.
            text->SetText(Engine::Format("{0}", -value));
            transform->SetLocalScale(_startScale + glm::vec3(RandomScale()));
            break;
        // None and Soft have no look of their own and leave text, colour and scale untouched.
        default:
            break;
    }
}

void PopupValue::Show(PopupValueType type, const glm::vec2& anchoredPosition, float value, float textSize) {
    if (_text.Get() != nullptr) {
        Redraw(type, value);
    }
    Play(anchoredPosition, textSize);
}

void PopupValue::Show(const std::string& text, const glm::vec2& anchoredPosition, float textSize) {
    if (auto* label = _text.Get()) {
        label->SetColor(WHITE);
        label->SetText(text);
    }
    // Must come before Play, which derives the shrink target from this scale.
    GetTransform()->SetLocalScale(_startScale + glm::vec3(RandomScale()));
    Play(anchoredPosition, textSize);
}

void PopupValue::Play(const glm::vec2& anchoredPosition, float textSize) {
    using GeneralTools::Tools::Random;
    if (auto* label = _text.Get()) {
        label->SetFontSize(textSize);
    }
    Engine::Transform* transform = GetTransform();
    Engine::RectTransform* rect = RectTransform();
    const int offset = Random::Range(-HORIZONTAL_SPREAD, HORIZONTAL_SPREAD);
    const float tilt = Random::Range(-_rotation, _rotation);
    // The tilt is added to the current angles, while the rotation tween below ends at exactly
    // zero, so the popup finishes upright whatever tilt was drawn.
    transform->SetLocalEulerAngles(transform->LocalEulerAngles() + glm::vec3(0.0f, 0.0f, tilt));
    // For an anchor at y = 0 the popup starts at 100 and, after RISE, ends at 300. The sideways
    // shift keeps numbers over the same spot from stacking exactly.
    const glm::vec2 start = anchoredPosition + glm::vec2(static_cast<float>(offset), START_HEIGHT);
    rect->SetAnchoredPosition(start);
    // A sequence left from an earlier showing would keep writing to the same transform as the new
    // one.
    _sequence.Kill();
    _sequence = Engine::Tweens::CreateSequence();
    _sequence
        .Join(Engine::Tweens::LocalRotate(transform, glm::vec3(0.0f), _time).SetEase(Engine::Ease::InBack))
        .Join(Engine::Tweens::Scale(transform, transform->LocalScale() * SHRINK, _time)
                  .SetEase(Engine::Ease::InBack))
        .Join(Engine::Tweens::To<float>([rect] { return rect->AnchoredPosition().y; },
                                        [rect](float y) {
                                            // The current x is read back on each update, so the
                                            // tween changes the height only and keeps the random
                                            // shift.
                                            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                                        },
                                        start.y + RISE, _time)
                  .SetEase(Engine::Ease::Linear));
    _sequence.SetUpdate(Engine::UpdateType::Manual).SetTarget(this).OnComplete([this] { Hide(); });
    Owner()->SetActive(true);
}

// Serves as the normal end of the sequence and as an early stop. The kill comes before parking so
// that no tween moves a pooled popup.
void PopupValue::Hide() {
    _sequence.Kill();
    GeneralTools::Pooling::Pool::PushToPool(this);
}

void PopupValue::OnDestroy() {
    // The tween callbacks hold raw pointers to this object and its rectangle, so they must not
    // outlive it.
    _sequence.Kill();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::PopupValue)
