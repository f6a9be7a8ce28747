/*
 * Turns pointer events into a click callback and a tint on the target graphic. The pointer
 * handlers record hover and press state, and ApplyTint picks one colour from it, while clicks go
 * through Press, which fires only when the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    ApplyTint();
}

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(*Owner());
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* graphic = _targetGraphic.Get()) {
        return graphic;
    }
    return GetComponent<Graphic>();
}

void Button::Press() {
    if (IsInteractable()) {
        _onClick.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    Press();
}

void Button::OnPointerEnter(PointerEventData& /*eventData*/) {
    _hovered = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData& /*eventData*/) {
    _hovered = false;
    ApplyTint();
}

// The flag is recorded even while the button is not interactable, so the tint is right as soon as
// SetInteractable turns it back on.
void Button::OnPointerDown(PointerEventData& /*eventData*/) {
    _pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData& /*eventData*/) {
    _pressed = false;
    ApplyTint();
}

void Button::OnDisable() {
    // Without this, a button disabled while held would still count as pressed at its next
    // ApplyTint.
    _hovered = _pressed = false;
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetTint(_normalColor);
    }
}

void Button::ApplyTint() {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) {
        return;
    }
    // Order sets priority: disabled beats pressed, and pressed beats hovered, so a held button
    // under the pointer shows the pressed colour.
    if (!_interactable || !CanvasGroup::EffectiveInteractable(*Owner())) {
        graphic->SetTint(_disabledColor);
    } else if (_pressed) {
        graphic->SetTint(_pressedColor);
    } else if (_hovered) {
        graphic->SetTint(_highlightedColor);
    } else {
        graphic->SetTint(_normalColor);
    }
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Button)
