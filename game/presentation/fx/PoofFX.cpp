/*
 * Registers the poof effect as a component with inherited playback.
 */
#include "game/presentation/fx/PoofFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::PoofFX)
