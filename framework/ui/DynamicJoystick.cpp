/*
 * Moves the stick under each press, shows it until release and lets it follow long drags, leaving
 * the input itself to the base Joystick handling.
 */
#include "framework/ui/DynamicJoystick.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

void DynamicJoystick::PrepareLayout() {
    moveThreshold = std::abs(moveThreshold);
    Joystick::PrepareLayout();
    ShowBackground(false);
}

void DynamicJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
    // Moved before the base handling, whose OnDrag measures the finger from the background's
    // position.
    if (background) {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.Position));
    }
    ShowBackground(true);
    Joystick::OnPointerDown(eventData);
}

void DynamicJoystick::OnPointerUp(Engine::PointerEventData& eventData) {
    ShowBackground(false);
    Joystick::OnPointerUp(eventData);
}

void DynamicJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius,
                                  Engine::Camera* camera) {
    // The background follows by the unclamped magnitude; the base call then limits input to length
    // 1.
    FollowFinger(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

FRONTIER_REGISTER_COMPONENT(DynamicJoystick)
