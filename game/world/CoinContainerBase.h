#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"
#include "framework/events/Event.h"
#include "game/core/ModelsContainer.h"
#include "game/core/balance/CoinConfig.h"
#include "game/world/CoinModel.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

// What the coin container and its twin for flying resources share: they spawn coins under their scene
// container, drop them, pull every dropped coin to the player once one of them is collected, one after
// another with a pause between two, and destroy them.
class CoinContainerBase : public ModelsContainer<CoinModel> {
public:
    using CoinPtr = std::shared_ptr<CoinModel>;

    ~CoinContainerBase() override;

    // A new coin with its view under the container's scene root, activated and started.
    CoinPtr SpawnCoin();
    // value coins dropped at position; each joins the coins that the next pull takes. Unless autoCollect,
    // collecting one of them starts that pull.
    std::vector<CoinPtr> SpawnCoins(int value, const glm::vec3& position, bool autoCollect);
    // The coin's view is cleared and parked, and the coin leaves the list. A coin that is no longer in the
    // list is left alone, so a coin is parked once.
    void Destroy(CoinModel& coin);
    // The level is cleared: running pulls stop, every coin's tweens are killed and its view parked, and
    // the list is emptied. Nothing is credited for the coins on the ground.
    void ClearAll();

    const std::vector<CoinPtr>& Coins() const { return All; }
    // The dropped coins that the next pull takes.
    size_t WaitingForPull() const { return _autoCollect.size(); }

protected:
    // pullDelay: seconds between two pulled coins.
    explicit CoinContainerBase(float pullDelay) : _pullDelay(pullDelay) {}
    // Takes the coin settings from the balance.
    void InitConfig();
    virtual Engine::Transform* SceneRoot() const = 0;

private:
    struct Waiting {
        CoinPtr Coin;
        GeneralTools::Event<CoinModel*>::Id Handler = 0;
    };

    void AutoCollect(CoinModel* coin);
    Engine::Task Pull(std::vector<CoinPtr> coins);

    CoinConfig _coinConfig;
    std::vector<Waiting> _autoCollect;
    float _pullDelay;
    // Cancels the running pulls when the coins are cleared (and when the container goes).
    Engine::CancelSource _pulls;
};

}  // namespace Game::Scripts
