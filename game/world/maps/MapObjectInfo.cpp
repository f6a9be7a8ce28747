/*
 * Makes MapObjectInfo known to the engine's type registry.
 */
#include "game/world/maps/MapObjectInfo.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MapObjectInfo)
