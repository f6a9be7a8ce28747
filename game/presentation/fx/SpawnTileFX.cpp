/*
 * Registers the tile effect as a component; BaseFX handles enabling.
 */
#include "game/presentation/fx/SpawnTileFX.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::SpawnTileFX)
