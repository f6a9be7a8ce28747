/*
 * Registers the health-bar anchor part as an engine component type.
 */
#include "game/presentation/views/parts/HealthVisualComponentView.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::HealthVisualComponentView)
