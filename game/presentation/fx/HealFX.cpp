/*
 * Registers the heal effect as a component, with behaviour from BaseFX.
 */
#include "game/presentation/fx/HealFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::HealFX)
