/*
 * Registers AdHudOfferElement as a component; its behaviour is all in the header.
 */
#include "game/presentation/ads/AdHudOfferElement.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::AdHudOfferElement)
