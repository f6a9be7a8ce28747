/*
 * Registers the close button as a component; BaseButton supplies all its behaviour.
 */
#include "framework/ui/CloseWindowButton.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(GeneralTools::UI::CloseWindowButton)
