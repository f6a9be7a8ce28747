/*
 * Registers the customer part as an engine component type.
 */
#include "game/presentation/views/parts/UnitAICustomerComponentView.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UnitAICustomerComponentView)
