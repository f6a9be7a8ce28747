/*
 * Registers the mining part's view class with the engine's type registry.
 */
#include "game/presentation/views/parts/UnitMiningComponentView.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UnitMiningComponentView)
