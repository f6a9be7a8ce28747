/*
 * Registers the money effect as a component; BaseFX restarts its particles.
 */
#include "game/presentation/fx/MoneyFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MoneyFX)
