/*
 * Registers the component; its code stands inline in the header.
 */
#include "game/presentation/views/restaurant/WorkerPointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::WorkerPointView)
