#pragma once

#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ui/VariableJoystick.h"

// Demonstration: pushes a physics body along the ground by a variable stick, every physics step.
class JoystickPlayerExample : public Engine::Behaviour {
public:
    float speed = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("speed", &JoystickPlayerExample::speed),
                          Engine::Field("variableJoystick", &JoystickPlayerExample::variableJoystick),
                          Engine::Field("rb", &JoystickPlayerExample::rb)};
    }

protected:
    void FixedUpdate() override;

private:
    Engine::Ref<VariableJoystick> variableJoystick;
    Engine::Ref<Engine::Rigidbody> rb;
};
