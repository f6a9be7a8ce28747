/*
 * Registers the obstacle marker, so that it can be created by name.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Engine::NavMeshObstacle)
