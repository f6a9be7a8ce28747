/*
 * Turns pointer positions and values set by code into one stored value, and shows it by moving the
 * anchors of two optional rectangles. A press or drag becomes a share of the track, is mapped to
 * the range and goes to SetValue, which clamps, stores, redraws and then notifies. The visuals are
 * worked out afresh from the stored value, range and direction each time.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Brings the value into the new range, with an event only if that changes it. When it stays,
    // as 0.5 does going from 0..1 to 0..10, SetValue returns early and the visuals move at the
    // next LateUpdate.
    SetValue(_value);
}

float Slider::Clamp(float value) const {
    // std::clamp needs low <= high, while the range may run backwards.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    return _wholeNumbers ? std::nearbyint(value) : value;
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    // Also ends the recursion when a listener sets the same value again.
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    UpdateVisuals();
    _onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value);
    UpdateVisuals();
}

// A backwards range works too: minimum 10, maximum 0 and value 2 give -8 / -10 = 0.8. An empty
// range gives 0 instead of a division by zero.
float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

bool Slider::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(*Owner());
}

void Slider::UpdateVisuals() {
    const bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        // At t = 0.3 a reversed fill spans 0.7 to 1, otherwise 0 to 0.3.
        if (reversed) {
            min[axis] = 1.0f - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        min[axis] = max[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    // The area the value is read across: the fill's or the handle's container, else the slider itself.
    const RectTransform* area = GetComponent<RectTransform>();
    if (const RectTransform* fill = _fillRect.Get(); fill && fill->ParentRectTransform()) {
        area = fill->ParentRectTransform();
    } else if (const RectTransform* handle = _handleRect.Get(); handle && handle->ParentRectTransform()) {
        area = handle->ParentRectTransform();
    }
    glm::vec2 local;
    if (area == nullptr || !RectTransform::ScreenPointToLocalPointInRectangle(
                               *area, eventData.Position, eventData.PressEventCamera, local)) {
        return;
    }
    const auto rect = area->GetRect();
    const bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const float length = horizontal ? rect.width : rect.height;
    if (length <= 0.0f) {
        return;
    }
    // rect.x is the left edge in the area's own coordinates: with x = -100 and width 200, local.x
    // = 50 gives 150 / 200 = 0.75.
    float t = horizontal ? (local.x - rect.x) / length : (local.y - rect.y) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (IsInteractable()) {
        SetFromPointer(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Asked again on each drag event, so a slider switched off in mid-drag stops following.
    if (IsInteractable()) {
        SetFromPointer(eventData);
    }
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Slider)
