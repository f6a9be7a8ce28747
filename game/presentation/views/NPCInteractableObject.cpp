/*
 * Registers the station character's view as a component of the engine.
 */
#include "game/presentation/views/NPCInteractableObject.h"

#include "game/world/InteractableObjectModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::NPCInteractableObject)
