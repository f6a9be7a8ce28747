/*
 * Registers the soldier shop's view class with the engine's type registry.
 */
#include "game/presentation/views/points/BuyMobPointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BuyMobPointView)
