/*
 * Registers MainGameWindow as a component; its behaviour is in the header.
 */
#include "game/presentation/windows/MainGameWindow.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MainGameWindow)
