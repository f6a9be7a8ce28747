/*
 * Registers the test window types by name, so that template text can create them through its
 * "type" fields.
 */
#include "tests/framework/ui/UiTestTypes.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(UiTestTypes::JournalWindow)
FRONTIER_REGISTER_COMPONENT(UiTestTypes::WindowA)
FRONTIER_REGISTER_COMPONENT(UiTestTypes::WindowB)
FRONTIER_REGISTER_COMPONENT(UiTestTypes::ConfirmWindow)
FRONTIER_REGISTER_COMPONENT(UiTestTypes::AlwaysAnimatedWindow)
FRONTIER_REGISTER_COMPONENT(UiTestTypes::TemplateWindow)
