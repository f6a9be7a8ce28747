#pragma once

#include "framework/events/Event.h"
#include "framework/ui/Joystick.h"

// A stick whose base appears under the finger on each press and hides on release. The game's stick.
class FloatingJoystick : public Joystick {
public:
    GeneralTools::Event<> StartDrag;
    // Raised on every release, also after a press without a drag.
    GeneralTools::Event<> StopDrag;

    void PrepareLayout() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
};
