/*
 * Runs coins and flying items through their whole life with fake game services: spawned with a
 * view from the pool, jumping, landing, collected by contact or by the pull towards the player,
 * and parked again. Time moves only through Step, which advances the engine and then the
 * CoinContainer, so each test can look just before and just after an expected moment. Money,
 * sounds and the pool's counts are what the tests read to tell that a coin was credited once and
 * its view returned once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/Routines.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/views/ResourceView.h"
#include "game/session/CoinContainer.h"
#include "game/session/ResourceContainer.h"
#include "tests/game/core/FakeGameServices.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Pooling::Pool;
using Testing::FakeGameServices;

class CoinsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first so that the registry, the services and the container are set up on a
        // clean engine. The services must be installed before the container is initialised and
        // used.
        Engine::EngineLoop::Reset();
        GeneralTools::Pooling::TemplateRegistry::Init();
        GameBalance* balance = GameBalance::Instance();
        ASSERT_NE(balance, nullptr);
        // Fixed numbers in the shared balance object. The waits in the tests, such as 0.9 s before
        // and 1.1 s after a landing, go with them, so change both together.
        balance->CoinConfig = CoinConfig{2.5f, 1.0f, 1.0f, 1.0f, 3.0f};
        _services = std::make_shared<FakeGameServices>();
        GameServices::Install(_services);
        // The player on the player layer, far from where the coins drop unless a test moves it.
        _services->PlayerObject->SetLayer(6);
        _playerCollider = _services->PlayerObject->AddComponent<Engine::SphereCollider>();
        _playerCollider->SetTrigger(true);
        MovePlayer({20.0f, 0.0f, 0.0f});
        _coins = std::make_shared<CoinContainer>();
        _coins->Init();
    }

    void TearDown() override {
        // ClearAll parks the views and kills the coins' tweens, so it runs while the engine still
        // holds them; the engine is reset only after the container is gone.
        _coins->ClearAll();
        _coins.reset();
        Engine::EngineLoop::Reset();
    }

    void MovePlayer(const glm::vec3& position) {
        _services->PlayerObject->GetTransform()->SetPosition(position);
    }

    // The engine's frame comes before the container's own Update, which the tests have to call
    // themselves. The limit of 1e-4 swallows the rounding left by repeated subtraction, so that
    // 0.9 s gives 90 frames and not 91.
    void Step(float seconds, float frame = 0.01f) {
        for (float left = seconds; left > 1e-4f; left -= frame) {
            Engine::EngineLoop::Frame(frame);
            _coins->Update(frame);
        }
    }

    std::shared_ptr<FakeGameServices> _services;
    Engine::SphereCollider* _playerCollider = nullptr;
    std::shared_ptr<CoinContainer> _coins;
};

TEST_F(CoinsFixture, DroppedCoinIsCollectedByWalkingIntoItOnlyOnceItHasLanded) {
    // Taken before the spawn. The same count at the end means that the view came out of the pool
    // and went back into it.
    const int parked = Pool::GetPoolCount<CoinView>();
    auto coin = _coins->SpawnCoins(1, glm::vec3(0.0f), false).front();
    _playerCollider->SetRadius(3.0f);  // covers every spot the coin can land on
    MovePlayer(glm::vec3(0.0f));
    // The player already covers the coin, but at 0.9 s it is still in its jump; the next 0.2 s
    // take it past the landing.
    Step(0.9f);
    EXPECT_FALSE(coin->Collected());
    EXPECT_FLOAT_EQ(_services->Money, 0);

    Step(0.2f);
    EXPECT_TRUE(coin->Collected());
    EXPECT_FLOAT_EQ(_services->Money, 1);
    EXPECT_TRUE(_coins->Coins().empty());
    EXPECT_EQ(Pool::GetPoolCount<CoinView>(), parked);
    EXPECT_EQ(_services->Sounds, std::vector<GameSoundType>{GameSoundType::CoinIn});
    EXPECT_TRUE(GeneralTools::AppEventsProvider::LastEvent().first.Is(GameEvents::CollectMoney));
}

TEST_F(CoinsFixture, CoinReachedTwiceInOneStepCreditsOnceAndIsParkedOnce) {
    const int parked = Pool::GetPoolCount<CoinView>();
    auto coin = _coins->SpawnCoins(1, glm::vec3(0.0f), false).front();
    int collects = 0;
    coin->OnCollect.Add([&](CoinModel*) { ++collects; });
    Step(1.1f);
    Engine::LogCapture log;
    // The player stands 20 units away, so these direct calls are the only contacts. The second one
    // must find the coin collected and neither pay nor park again.
    coin->OnContactEnter(*_playerCollider);
    coin->OnContactEnter(*_playerCollider);
    EXPECT_FLOAT_EQ(_services->Money, 1);
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(Pool::GetPoolCount<CoinView>(), parked);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    // The parked view goes out once to the next coin.
    auto next = _coins->SpawnCoin();
    auto other = _coins->SpawnCoin();
    // A view parked twice would be handed out to both coins, and the two pointers would be equal.
    EXPECT_NE(next->View(), other->View());
}

TEST_F(CoinsFixture, ContactOutsideThePlayerLayerCollectsNothing) {
    auto coin = _coins->SpawnCoins(1, glm::vec3(0.0f), false).front();
    Step(1.1f);
    // The coin has landed and the collider is the same one that collects in the other tests; only
    // the layer changes, from 6 to 13.
    _services->PlayerObject->SetLayer(13);
    coin->OnContactEnter(*_playerCollider);
    EXPECT_FALSE(coin->Collected());
}

TEST_F(CoinsFixture, CollectingOneDroppedCoinPullsTheOthersOneEvery50Ms) {
    auto first = _coins->SpawnCoins(3, glm::vec3(0.0f), false);
    auto second = _coins->SpawnCoins(2, glm::vec3(5.0f, 0.0f, 0.0f), false);  // another drop joins the pull
    std::vector<std::shared_ptr<CoinModel>> coins = first;
    coins.insert(coins.end(), second.begin(), second.end());
    Step(1.1f);
    // The fourth coin is collected before the pull reaches it.
    coins[0]->CollectCoin();
    // -1 means that the coin was never seen moving.
    std::vector<float> startedAt(coins.size(), -1.0f);
    float time = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Frame 6 is 0.06 s, after coin 2 has started and before the next start at 0.10 s.
        if (frame == 6) {
            coins[3]->CollectCoin();
        }
        for (size_t i = 0; i < coins.size(); ++i) {
            // Looked at before the step, so coin 1 must already move at time 0, started within
            // CollectCoin. Later starts are seen up to one frame late, which the tolerance of
            // 0.011 allows for.
            if (startedAt[i] < 0 && coins[i]->IsMoving()) {
                startedAt[i] = time;
            }
        }
        Step(0.01f);
        time += 0.01f;
    }
    EXPECT_LT(startedAt[0], 0);  // collected, never pulled
    EXPECT_NEAR(startedAt[1], 0.0f, 1e-4);
    EXPECT_NEAR(startedAt[2], 0.05f, 0.011f);
    EXPECT_LT(startedAt[3], 0);  // skipped
    EXPECT_NEAR(startedAt[4], 0.10f, 0.011f);
    EXPECT_EQ(_coins->WaitingForPull(), 0u);

    // The pulled coins reach the player and are collected; their own collections start no new pull.
    MovePlayer(glm::vec3(2.0f, 0.0f, 0.0f));
    _playerCollider->SetRadius(0.3f);
    Step(6.0f, 0.02f);
    // Two coins collected directly and three pulled make 5, so no coin was paid twice. A routine
    // count of 0 below shows that no pull is left running.
    EXPECT_FLOAT_EQ(_services->Money, 5);
    EXPECT_TRUE(_coins->Coins().empty());
    EXPECT_EQ(Engine::Routines::Count(), 0);
}

TEST_F(CoinsFixture, ClearingStopsTheRunningPullAndKillsTheCoinsTweens) {
    const int parked = Pool::GetPoolCount<CoinView>();
    auto coins = _coins->SpawnCoins(6, glm::vec3(0.0f), false);
    Step(1.1f);
    coins[0]->CollectCoin();
    // After 0.06 s the pull has started coins 1 and 2 while 3 to 5 still wait. Together with the
    // two late coins, clearing meets coins that are moving, waiting and jumping.
    Step(0.06f);
    auto late = _coins->SpawnCoins(2, glm::vec3(0.0f), false);  // still jumping when the level clears
    ASSERT_GT(Engine::Tweens::ActiveCount(), 0);
    _coins->ClearAll();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    EXPECT_TRUE(_coins->Coins().empty());
    EXPECT_EQ(Pool::GetPoolCount<CoinView>(), parked);
    // Long enough for the three waiting coins to have started at 50 ms each, had the pull survived
    // the clearing.
    Step(0.5f);
    EXPECT_EQ(Engine::Routines::Count(), 0);
    for (const auto& coin : coins) {
        EXPECT_FALSE(coin->IsMoving());
    }
    EXPECT_FLOAT_EQ(_services->Money, 1);
    // A recycled view comes back with its trigger off, so it is not collectable before it lands.
    auto recycled = _coins->SpawnCoin();
    EXPECT_FALSE(recycled->View()->BoxCollider()->Enabled());
}

TEST_F(CoinsFixture, SpendCoinJumpsIntoTheStationAndIsGone) {
    auto coin = _coins->SpawnCoin();
    auto* station = Engine::SceneObject::Create("Station");
    station->GetTransform()->SetPosition({0.0f, 0.0f, 3.0f});
    coin->DestinationTo(station->GetTransform(), CoinBehaviorType::Spend);
    // The jump into the station ends between 0.15 s and 0.25 s. The coin then leaves the
    // container, and since it was spent and not collected, no money is added.
    Step(0.15f);
    EXPECT_EQ(_coins->Coins().size(), 1u);
    Step(0.1f);
    EXPECT_TRUE(_coins->Coins().empty());
    EXPECT_FLOAT_EQ(_services->Money, 0);
}

TEST_F(CoinsFixture, ResourceContainerFillsThePoolWithCoinsAndItems) {
    // The pool may already hold coins at this point, so the gain is compared and not the total.
    const int coinsBefore = Pool::GetPoolCount<CoinView>();
    ResourceContainer resources;
    resources.Init();
    EXPECT_EQ(Pool::GetPoolCount<CoinView>(), coinsBefore + ResourceContainer::PRESPAWNED_VIEWS);
    EXPECT_EQ(Pool::GetPoolCount<ResourceView>(), 3 * ResourceContainer::PRESPAWNED_VIEWS);
    for (const CollectableItemType type :
         {CollectableItemType::Wood, CollectableItemType::Stone, CollectableItemType::Iron}) {
        // The filter picks by type, so a pop must not hand out just any parked item.
        auto* item = Pool::Pop<ResourceView>(nullptr, true, true,
                                             [type](ResourceView& view) { return view.Type() == type; });
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Type(), type);
    }
}

TEST_F(CoinsFixture, FlyingItemReachesItsTargetCallsBackOnceAndIsParked) {
    auto* item = Pool::Pop<ResourceView>(
        nullptr, true, true, [](ResourceView& view) { return view.Type() == CollectableItemType::Fish; });
    ASSERT_NE(item, nullptr);
    auto* target = Engine::SceneObject::Create("Target");
    target->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
    int arrivals = 0;
    item->Follow(target->GetTransform(), glm::vec3(0.0f), 0.2f, 6.0f, [&] { ++arrivals; });
    // The arrival is due at 0.2 + 3 / 6 = 0.7 s, so the checks stand at 0.6 s and 0.75 s. The
    // further 0.2 s at the end would show a second callback.
    Step(0.6f);
    EXPECT_EQ(arrivals, 0);  // jumping 0.2 s, then 3 units at 6 per second
    Step(0.15f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(item->Owner()->ActiveSelf());
    EXPECT_EQ(Pool::GetPoolCount<ResourceView>(), 1);
    Step(0.2f);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Game::Scripts
