/*
 * Registers the confetti effect as a component; its playback is inherited.
 */
#include "game/presentation/fx/ConfettiFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ConfettiFX)
