#include "game/presentation/views/parts/UnitWaiterComponentView.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UnitWaiterComponentView)
