#pragma once

#include "game/world/CoinContainerBase.h"

namespace Game::Scripts {

// The twin of the coin container for flying resources. The game uses it to fill the pool at start-up
// (coin views and the wood, stone and iron items) and clears it with the level; a pull would take one coin
// every 30 ms.
class ResourceContainer : public CoinContainerBase {
public:
    static constexpr float PULL_DELAY = 0.03f;
    static constexpr int PRESPAWNED_VIEWS = 50;

    ResourceContainer() : CoinContainerBase(PULL_DELAY) {}
    BaseModel* Init() override;

protected:
    Engine::Transform* SceneRoot() const override;
};

}  // namespace Game::Scripts
