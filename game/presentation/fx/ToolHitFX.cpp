/*
 * Registers the tool hit effect with the engine's component registry.
 */
#include "game/presentation/fx/ToolHitFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ToolHitFX)
