/*
 * Registers the component with the engine; its behaviour sits in the header.
 */
#include "game/presentation/map/RegenerationArea.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::RegenerationArea)
