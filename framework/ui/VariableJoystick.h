#pragma once

#include <tuple>

#include "framework/ui/Joystick.h"

// A stick that behaves as a fixed, floating or dynamic one, switchable at run time.
class VariableJoystick : public Joystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }
    JoystickType Type() const { return joystickType; }
    // Fixed: the base shows at its fixed position; otherwise it hides until a press.
    void SetMode(JoystickType type);

    void PrepareLayout() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static constexpr auto Fields() {
        return std::tuple_cat(Joystick::Fields(),
                              std::tuple{Engine::Field("moveThreshold", &VariableJoystick::moveThreshold),
                                         Engine::Field("joystickType", &VariableJoystick::joystickType)});
    }

protected:
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius,
                     Engine::Camera* camera) override;

private:
    float moveThreshold = 1.0f;
    JoystickType joystickType = JoystickType::Fixed;
    glm::vec2 fixedPosition{0.0f};
};
