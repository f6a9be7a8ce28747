/*
 * UI controls call the setters here with a plain index or flag, which is passed on to the stick,
 * while each frame the stick's direction is written to the label.
 */
#include "framework/ui/JoystickSetterExample.h"

#include <cstdio>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprites.h"

void JoystickSetterExample::ModeChanged(int index) {
    // The range is checked before the cast, since casting another number would give a JoystickType
    // with no matching mode.
    if (variableJoystick && index >= 0 && index <= 2) {
        variableJoystick->SetMode(static_cast<JoystickType>(index));
    }
}

void JoystickSetterExample::AxisChanged(int index) {
    if (!variableJoystick || index < 0 || index > 2) {
        return;
    }
    variableJoystick->SetAxisOptions(static_cast<AxisOptions>(index));
    // The axis option is already set by now, so with only two sprite names index 2 still takes
    // effect and just keeps the old picture.
    if (background && static_cast<size_t>(index) < axisSprites.size()) {
        background->SetSprite(Engine::Sprites::Get(axisSprites[static_cast<size_t>(index)]));
    }
}

void JoystickSetterExample::SnapX(bool value) {
    if (variableJoystick) {
        variableJoystick->SetSnapX(value);
    }
}

void JoystickSetterExample::SnapY(bool value) {
    if (variableJoystick) {
        variableJoystick->SetSnapY(value);
    }
}

void JoystickSetterExample::Update() {
    if (!variableJoystick || !valueText) {
        return;
    }
    const glm::vec2 direction = variableJoystick->Direction();
    char text[64];
    std::snprintf(text, sizeof(text), "Current Value: (%.2f, %.2f)", static_cast<double>(direction.x),
                  static_cast<double>(direction.y));
    valueText->SetText(text);
}

FRONTIER_REGISTER_COMPONENT(JoystickSetterExample)
