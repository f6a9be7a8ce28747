#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/VariableJoystick.h"

// Demonstration: switches a variable stick's options from UI controls and shows its value.
class JoystickSetterExample : public Engine::Behaviour {
public:
    // 0 fixed, 1 floating, 2 dynamic; other values are ignored.
    void ModeChanged(int index);
    // 0 both, 1 horizontal, 2 vertical, with the matching background sprite; other values are ignored.
    void AxisChanged(int index);
    void SnapX(bool value);
    void SnapY(bool value);

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("variableJoystick", &JoystickSetterExample::variableJoystick),
                          Engine::Field("valueText", &JoystickSetterExample::valueText),
                          Engine::Field("background", &JoystickSetterExample::background),
                          Engine::Field("axisSprites", &JoystickSetterExample::axisSprites)};
    }

protected:
    void Update() override;

private:
    Engine::Ref<VariableJoystick> variableJoystick;
    Engine::Ref<Engine::RichText> valueText;
    Engine::Ref<Engine::UiImage> background;
    // Names of the background sprites for both axes, horizontal only and vertical only.
    std::vector<std::string> axisSprites;
};
