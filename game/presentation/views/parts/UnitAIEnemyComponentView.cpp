/*
 * Registers the enemy part's view class with the engine's type registry.
 */
#include "game/presentation/views/parts/UnitAIEnemyComponentView.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UnitAIEnemyComponentView)
