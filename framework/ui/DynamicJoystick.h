/*
 * Adds a follow distance to the base stick: the setter and PrepareLayout drop its sign, and
 * HandleInput compares the drag length with it.
 */
#pragma once

#include <tuple>

#include "framework/ui/Joystick.h"

// A floating stick whose base follows the finger once it is dragged beyond moveThreshold radii.
class DynamicJoystick : public Joystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

    void PrepareLayout() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static constexpr auto Fields() {
        return std::tuple_cat(Joystick::Fields(),
                              std::tuple{Engine::Field("moveThreshold", &DynamicJoystick::moveThreshold)});
    }

protected:
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius,
                     Engine::Camera* camera) override;

private:
    // In background radii: at 1 the base starts moving when the finger passes its edge, at 0 any
    // offset moves it.
    float moveThreshold = 1.0f;
};
