/*
 * Registers the finger anchor component with the engine's type registry.
 */
#include "game/presentation/tutorial/CustomTutorialFingerAnchor.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CustomTutorialFingerAnchor)
