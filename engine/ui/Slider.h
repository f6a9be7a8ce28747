#pragma once

#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/RefJson.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
FRONTIER_ENUM(SliderDirection, {SliderDirection::LeftToRight, "LeftToRight"},
              {SliderDirection::RightToLeft, "RightToLeft"}, {SliderDirection::BottomToTop, "BottomToTop"},
              {SliderDirection::TopToBottom, "TopToBottom"})

// A value between a minimum and a maximum, shown by a fill rectangle stretched over the slider's share and
// a handle placed at it (both optional), set by code or by pressing and dragging along the slider.
class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    float Value() const { return _value; }
    // Clamped to the range (and rounded when whole numbers are on); OnValueChanged when it changed.
    void SetValue(float value);
    // Without the event.
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction) { _direction = direction; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Slider, _minValue),  FRONTIER_FIELD(Slider, _maxValue),
                          FRONTIER_FIELD(Slider, _value),     FRONTIER_FIELD(Slider, _wholeNumbers),
                          FRONTIER_FIELD(Slider, _direction), FRONTIER_FIELD(Slider, _interactable),
                          FRONTIER_FIELD(Slider, _fillRect),  FRONTIER_FIELD(Slider, _handleRect)};
    }

protected:
    void OnEnable() override { UpdateVisuals(); }
    void LateUpdate() override { UpdateVisuals(); }

private:
    float Clamp(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    bool IsInteractable() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    bool _interactable = true;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    UiEvent<float> _onValueChanged;
};

}  // namespace Engine
