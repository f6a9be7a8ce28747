#pragma once

#include "framework/ui/Joystick.h"

// A stick whose base stays where the scene puts it.
class FixedJoystick : public Joystick {};
