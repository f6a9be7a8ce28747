// The game's flights of a paying-in zone: resource items from the pool that credit when they land, and
// coins from the coin container that only show a take already credited.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "framework/model/BaseModel.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/presentation/views/ResourceView.h"
#include "game/session/CoinContainer.h"
#include "game/session/GameSpendServices.h"
#include "game/session/ResourceContainer.h"
#include "game/world/ResourceSpendComponent.h"
#include "tests/game/core/FakeGameServices.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Pooling::Pool;
using Testing::FakeGameServices;

constexpr float FRAME = 0.01f;

// The test's services with a scene container for the flying items, so that they can be found.
class ServicesWithItemRoot : public FakeGameServices {
public:
    ServicesWithItemRoot() : ItemRoot(Engine::SceneObject::Create("Items")) {}
    Engine::Transform* ResourceRoot() override { return ItemRoot->GetTransform(); }
    Engine::SceneObject* ItemRoot;
};

// A payer with a stock of wood and money that stands still at the origin.
class StockPayer : public ISpendPayer {
public:
    std::map<GameParamType, int> Stock;
    bool IsMoving() const override { return false; }
    glm::vec3 Position() const override { return glm::vec3(0.0f); }
    bool IsEnough(GameParamType resource, int amount) const override {
        const auto found = Stock.find(resource);
        return found != Stock.end() && found->second >= amount;
    }
    void Spend(GameParamType resource, int amount) override { Stock[resource] -= amount; }
    void OnTake() override {}
};

class SpendFlightsTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLoop::Reset();
        GeneralTools::Pooling::TemplateRegistry::Init();
        ASSERT_NE(GameBalance::Instance(), nullptr);
        _services = std::make_shared<ServicesWithItemRoot>();
        GameServices::Install(_services);
        // The player's trigger on the player layer, around where the takes start.
        _services->PlayerObject->SetLayer(6);
        auto* trigger = _services->PlayerObject->AddComponent<Engine::SphereCollider>();
        trigger->SetTrigger(true);
        trigger->SetRadius(1.0f);
        _coins = GeneralTools::Model::Models::Add<CoinContainer>();
        _resources = std::make_shared<ResourceContainer>();
        _resources->Init();
        _pad = Engine::SceneObject::Create("Pad");
        _pad->GetTransform()->SetPosition(PAD);
        _flights = GameSpendServices::Flights();
    }
    void TearDown() override {
        _coins->ClearAll();
        Engine::EngineLoop::Reset();
    }

    static void Step(float seconds) {
        for (float left = seconds; left > 1e-4f; left -= FRAME) {
            Engine::EngineLoop::Frame(FRAME);
        }
    }
    std::vector<ResourceView*> InFlight(CollectableItemType kind) const {
        std::vector<ResourceView*> flying;
        Engine::Transform* root = _services->ItemRoot->GetTransform();
        for (int i = 0; i < root->ChildCount(); ++i) {
            auto* item = root->GetChild(i)->Owner()->GetComponent<ResourceView>();
            if (item != nullptr && item->Type() == kind && item->Owner()->ActiveSelf()) {
                flying.push_back(item);
            }
        }
        return flying;
    }

    static constexpr glm::vec3 PAD{3.0f, 0.0f, 0.0f};
    std::shared_ptr<ServicesWithItemRoot> _services;
    std::shared_ptr<CoinContainer> _coins;
    std::shared_ptr<ResourceContainer> _resources;
    Engine::SceneObject* _pad = nullptr;
    std::shared_ptr<ISpendFlights> _flights;
};

TEST_F(SpendFlightsTest, AnItemOfTheKindFliesFromThePayerAndLandsOnceOnThePad) {
    int landed = 0;
    _flights->FlyItem(CollectableItemType::Stone, glm::vec3(0.0f, 0.3f, 0.0f), _pad->GetTransform(),
                      PAD + glm::vec3(0.0f, 0.3f, 0.3f), [&] { ++landed; });
    const auto flying = InFlight(CollectableItemType::Stone);
    ASSERT_EQ(flying.size(), 1u);
    ResourceView* item = flying.front();
    Step(0.4f);
    EXPECT_EQ(landed, 0) << "still jumping";
    EXPECT_GT(item->GetTransform()->Position().x, 0.5f) << "on its way to the pad";
    Step(1.0f);  // the jump's 0.5 s, then under half a unit at one unit per second
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(item->Owner()->ActiveSelf()) << "parked once it landed";
    Step(0.5f);
    EXPECT_EQ(landed, 1);
}

TEST_F(SpendFlightsTest, AnItemWhosePadGoesAwayLandsWhereItIsAndANoneItemLandsAtOnce) {
    int landed = 0;
    _flights->FlyItem(CollectableItemType::Wood, glm::vec3(0.0f), _pad->GetTransform(), PAD,
                      [&] { ++landed; });
    Step(0.2f);
    Engine::Scene::DestroyImmediate(_pad);
    Step(0.5f);
    EXPECT_EQ(landed, 1) << "a take in the air is never lost";
    EXPECT_TRUE(InFlight(CollectableItemType::Wood).empty());

    // No resource item shows the None kind: the take lands at once.
    _flights->FlyItem(CollectableItemType::None, glm::vec3(0.0f), nullptr, PAD, [&] { ++landed; });
    EXPECT_EQ(landed, 2);
}

TEST_F(SpendFlightsTest, APaidCoinJumpsIntoThePadAndIsNeverCollectedOnTheWay) {
    // A coin view that had landed (its trigger on) is parked by a level clear, then paid in.
    CoinView* landed = _coins->SpawnCoin()->View();
    landed->BoxCollider()->SetEnabled(true);
    _coins->ClearAll();

    _flights->FlyCoin(glm::vec3(0.0f, 0.3f, 0.0f), PAD);
    ASSERT_EQ(_coins->Coins().size(), 1u);
    const auto coin = _coins->Coins().front();
    EXPECT_EQ(coin->View(), landed) << "the parked view is reused";
    EXPECT_FALSE(coin->View()->BoxCollider()->Enabled());
    Step(0.3f);
    EXPECT_TRUE(_coins->Coins().empty()) << "gone into the pad";
    EXPECT_FLOAT_EQ(_services->Money, 0.0f) << "the player passed by it, it paid nothing back";
}

TEST_F(SpendFlightsTest, AZoneCreditsWoodWhenItsItemLandsAndMoneyAtTheTake) {
    auto owner = std::make_shared<GeneralTools::Model::BaseModel>();
    auto payer = std::make_shared<StockPayer>();
    payer->Stock = {{GameParamType::Wood, 10}, {GameParamType::Soft, 10}};
    auto zone = std::make_shared<ResourceSpendComponent>(owner.get(), payer, _flights);
    zone->SetTarget(_pad->GetTransform());
    zone->SetTargetPosition(PAD);
    CostData wood;
    wood.Resource = GameParamType::Wood;
    wood.Amount = 1;
    CostData money;
    money.Resource = GameParamType::Soft;
    money.Amount = 1;
    auto cost = std::make_shared<ResourceSpendComponent::CostList>(std::vector{wood, money});
    zone->SetCost(cost);
    int completions = 0;
    zone->OnCompleted.Add([&] { ++completions; });

    zone->StartSpend();
    EXPECT_EQ((*cost)[0].Amount, 1) << "the wood is taken and in the air";
    EXPECT_EQ(InFlight(CollectableItemType::Wood).size(), 1u);
    // The next tick takes the money: credited at once, a coin flies as a show.
    Step(static_cast<float>(GameBalance::Instance()->SpendMoneyDelay) + FRAME);
    EXPECT_EQ((*cost)[1].Amount, 0);
    EXPECT_EQ(_coins->Coins().size(), 1u);
    EXPECT_EQ(completions, 0) << "the wood has not landed yet";
    Step(1.5f);
    EXPECT_EQ((*cost)[0].Amount, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(_coins->Coins().empty());
    zone->End();
}

}  // namespace
}  // namespace Game::Scripts
