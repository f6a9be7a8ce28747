/*
 * Places and shows the stick on each press and hides it on release, raising the drag events before
 * the base handling runs.
 */
#include "framework/ui/FloatingJoystick.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

void FloatingJoystick::PrepareLayout() {
    Joystick::PrepareLayout();
    ShowBackground(false);
}

void FloatingJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
    if (background) {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.Position));
    }
    ShowBackground(true);
    StartDrag.Invoke();
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(Engine::PointerEventData& eventData) {
    ShowBackground(false);
    // Listeners can still read the last input here, since the base handling zeroes it afterwards.
    StopDrag.Invoke();
    Joystick::OnPointerUp(eventData);
}

FRONTIER_REGISTER_COMPONENT(FloatingJoystick)
