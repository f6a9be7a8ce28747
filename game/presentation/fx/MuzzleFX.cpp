/*
 * Registers the muzzle effect as a component that plays through BaseFX.
 */
#include "game/presentation/fx/MuzzleFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MuzzleFX)
