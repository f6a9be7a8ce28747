#pragma once

#include "game/world/CoinContainerBase.h"

namespace Game::Scripts {

// The registered container of the level's coins: the coins dropped by killed enemies and camp guards and
// the coins flying into stations. A pull takes one dropped coin every 50 ms.
class CoinContainer : public CoinContainerBase {
public:
    static constexpr float PULL_DELAY = 0.05f;
    static constexpr int PRESPAWNED_VIEWS = 100;

    CoinContainer() : CoinContainerBase(PULL_DELAY) {}
    // Takes the coin settings and pre-creates the coin views in the pool.
    BaseModel* Init() override;

protected:
    Engine::Transform* SceneRoot() const override;
};

}  // namespace Game::Scripts
