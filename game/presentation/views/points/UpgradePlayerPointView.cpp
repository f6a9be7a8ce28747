/*
 * Registers the training place's view class and leaves its initialisation to the common station.
 */
#include "game/presentation/views/points/UpgradePlayerPointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradePlayerPointView)

namespace Game::Scripts {

void UpgradePlayerPointView::Init() {
    BasePointView::Init();
}

}  // namespace Game::Scripts
