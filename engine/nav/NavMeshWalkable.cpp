/*
 * Registers the walkable marker, so that it can be created by name.
 */
#include "engine/nav/NavMeshWalkable.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Engine::NavMeshWalkable)
