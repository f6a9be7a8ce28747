/*
 * Adds the mode-dependent behaviour around the base stick: where the background sits, when it is
 * visible and whether it follows the finger. PrepareLayout must run before a switch to Fixed,
 * since it records the position that mode restores.
 */
#include "framework/ui/VariableJoystick.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) {
        if (background) {
            background->SetAnchoredPosition(fixedPosition);
        }
        ShowBackground(true);
    } else {
        ShowBackground(false);
    }
}

void VariableJoystick::PrepareLayout() {
    Joystick::PrepareLayout();
    // Read before SetMode, which in Fixed mode writes this value back; the other order would move
    // the background to (0, 0).
    fixedPosition = background ? background->AnchoredPosition() : glm::vec2(0.0f);
    SetMode(joystickType);
}

void VariableJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
    if (joystickType != JoystickType::Fixed) {
        if (background) {
            // Moved under the finger before the base class handles the press, so that it works
            // with the new position.
            background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.Position));
        }
        ShowBackground(true);
    }
    Joystick::OnPointerDown(eventData);
}

void VariableJoystick::OnPointerUp(Engine::PointerEventData& eventData) {
    if (joystickType != JoystickType::Fixed) {
        ShowBackground(false);
    }
    Joystick::OnPointerUp(eventData);
}

void VariableJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius,
                                   Engine::Camera* camera) {
    // Only Dynamic lets the background trail the finger; in the other modes it stays put during a
    // drag.
    if (joystickType == JoystickType::Dynamic) {
        FollowFinger(magnitude, normalised, radius, moveThreshold);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

FRONTIER_REGISTER_COMPONENT(VariableJoystick)
