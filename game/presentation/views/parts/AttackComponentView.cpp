/*
 * Registers the weapon part so the engine knows its component type.
 */
#include "game/presentation/views/parts/AttackComponentView.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::AttackComponentView)
