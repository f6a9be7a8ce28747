/*
 * Registers the fishing spot's view as a component of the engine.
 */
#include "game/presentation/views/FishingInteractableObject.h"

#include "game/world/InteractableObjectModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::FishingInteractableObject)
