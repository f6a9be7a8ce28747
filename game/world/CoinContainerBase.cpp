/*
 * Spawns coins, drops them and sends the rest to the player after one has been picked up.
 * SpawnCoins puts each dropped coin on a waiting list; a hooked coin's OnCollect runs AutoCollect,
 * which empties that list and hands the uncollected coins to the Pull routine. The routine runs on
 * a token from _pulls, so ClearAll and the destructor can stop it while it waits between two
 * coins.
 */
#include "game/world/CoinContainerBase.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/tween/Tweens.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/interfaces/GameServices.h"

namespace Game::Scripts {

CoinContainerBase::~CoinContainerBase() {
    _pulls.Cancel();
}

void CoinContainerBase::InitConfig() {
    if (const GameBalance* balance = GameBalance::Instance()) {
        _coinConfig = balance->CoinConfig;
    }
}

CoinContainerBase::CoinPtr CoinContainerBase::SpawnCoin() {
    CoinPtr coin = Create(true);
    coin->SetContainer(this);
    coin->SpawnView(SceneRoot(), true);
    coin->Start();
    return coin;
}

std::vector<CoinContainerBase::CoinPtr> CoinContainerBase::SpawnCoins(int value, const glm::vec3& position,
                                                                      bool autoCollect) {
    std::vector<CoinPtr> coins;
    for (int i = 0; i < value; ++i) {
        CoinPtr coin = SpawnCoin();
        coin->Jump(position);
        // A handler id of 0 marks a coin without a hook; AutoCollect and ClearAll test it before
        // removing anything.
        Waiting waiting{coin, 0};
        if (!autoCollect) {
            waiting.Handler = coin->OnCollect.Add([this](CoinModel* collected) { AutoCollect(collected); });
        }
        _autoCollect.push_back(std::move(waiting));
        coins.push_back(std::move(coin));
    }
    return coins;
}

void CoinContainerBase::Destroy(CoinModel& coin) {
    const auto found =
        std::find_if(All.begin(), All.end(), [&](const CoinPtr& item) { return item.get() == &coin; });
    if (found == All.end()) {
        return;
    }
    // Held until the coin is parked: erasing it may drop the last owner.
    const CoinPtr held = *found;
    All.erase(found);
    held->Destroy();
}

void CoinContainerBase::ClearAll() {
    _pulls.Cancel();
    // A new source replaces the cancelled one, so that pulls started after the clearing get a live
    // token.
    _pulls = Engine::CancelSource();
    for (Waiting& waiting : _autoCollect) {
        if (waiting.Handler != 0) {
            waiting.Coin->OnCollect.Remove(waiting.Handler);
        }
    }
    _autoCollect.clear();
    const std::vector<CoinPtr> coins = std::move(All);
    All.clear();
    for (const CoinPtr& coin : coins) {
        coin->Destroy();
    }
}

// A coin marks itself collected before it raises OnCollect, so the one that set this off is left
// out: of 5 waiting coins, 4 are pulled.
void CoinContainerBase::AutoCollect(CoinModel* /*coin*/) {
    std::vector<CoinPtr> toPull;
    for (Waiting& waiting : _autoCollect) {
        // The coins about to be pulled start no pull of their own when they are collected.
        if (waiting.Handler != 0) {
            waiting.Coin->OnCollect.Remove(waiting.Handler);
        }
        if (!waiting.Coin->Collected()) {
            toPull.push_back(waiting.Coin);
        }
    }
    _autoCollect.clear();
    Engine::Routines::Start(Pull(std::move(toPull)), _pulls.Token());
}

// Takes the list by value: the routine's frame then keeps the coins alive across the waits.
Engine::Task CoinContainerBase::Pull(std::vector<CoinPtr> coins) {
    for (const CoinPtr& coin : coins) {
        // A coin collected while the pull was on its way to it is skipped.
        if (coin->Collected() || coin->View() == nullptr) {
            continue;
        }
        coin->DestinationTo(GameServices::Current().PlayerTransform(), CoinBehaviorType::Earn);
        co_await Engine::WaitSeconds(_pullDelay);
    }
}

}  // namespace Game::Scripts
