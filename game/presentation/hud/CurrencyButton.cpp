/*
 * Registers the currency button type with the engine's component registry.
 */
#include "game/presentation/hud/CurrencyButton.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CurrencyButton)
