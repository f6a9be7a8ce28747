/*
 * Registers the bullet hit effect as a component; BaseFX does the playing.
 */
#include "game/presentation/fx/BulletHitFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BulletHitFX)
