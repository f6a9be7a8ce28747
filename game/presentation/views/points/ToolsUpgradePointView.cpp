/*
 * Registers the workbench's view class and leaves its initialisation to the common station.
 */
#include "game/presentation/views/points/ToolsUpgradePointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ToolsUpgradePointView)

namespace Game::Scripts {

void ToolsUpgradePointView::Init() {
    BasePointView::Init();
}

}  // namespace Game::Scripts
