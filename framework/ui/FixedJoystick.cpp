/*
 * Registers the fixed stick as a component; its behaviour is Joystick's, unchanged.
 */
#include "framework/ui/FixedJoystick.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(FixedJoystick)
