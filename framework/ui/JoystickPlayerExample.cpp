/*
 * Vertical stick input goes to +z and horizontal to +x, so a centred stick adds nothing.
 */
#include "framework/ui/JoystickPlayerExample.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void JoystickPlayerExample::FixedUpdate() {
    if (!variableJoystick || !rb) {
        return;
    }
    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    const glm::vec3 direction =
        forward * variableJoystick->Vertical() + right * variableJoystick->Horizontal();
    // With speed 10, a full push and a 0.02 s step add 0.2.
    rb->AddForce(direction * speed * Engine::Time::FixedDeltaTime(), Engine::ForceMode::VelocityChange);
}

FRONTIER_REGISTER_COMPONENT(JoystickPlayerExample)
