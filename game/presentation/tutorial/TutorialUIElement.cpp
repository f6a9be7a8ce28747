/*
 * Registers the tutorial panel component with the engine's type registry.
 */
#include "game/presentation/tutorial/TutorialUIElement.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TutorialUIElement)
