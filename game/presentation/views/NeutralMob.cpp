/*
 * Registers the creature spawner's view as a component of the engine.
 */
#include "game/presentation/views/NeutralMob.h"

#include "game/world/InteractableObjectModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::NeutralMob)
