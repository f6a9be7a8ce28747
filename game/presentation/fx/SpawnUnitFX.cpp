/*
 * Registers the unit effect as a component, adding nothing to BaseFX.
 */
#include "game/presentation/fx/SpawnUnitFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::SpawnUnitFX)
