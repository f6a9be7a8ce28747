#pragma once

#include "game/world/UpgradeStationComponent.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

// The training place: its window sells character upgrades.
class UpgradePlayerPointComponent : public UpgradeStationComponent {
public:
    explicit UpgradePlayerPointComponent(BasePointModel* model);

    // Where the station character stands; null without a station view.
    Engine::Transform* NPCPoint() const;

protected:
    void OpenWindow() override;
};

}  // namespace Game::Scripts
