#pragma once

#include "game/world/UpgradeStationComponent.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

// The workbench: its window sells tool upgrades.
class ToolsUpgradePointComponent : public UpgradeStationComponent {
public:
    explicit ToolsUpgradePointComponent(BasePointModel* model);

    // Where the station character stands; null without a station view.
    Engine::Transform* NPCPoint() const;

protected:
    void OpenWindow() override;
};

}  // namespace Game::Scripts
