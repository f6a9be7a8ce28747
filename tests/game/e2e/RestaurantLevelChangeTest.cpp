// A level change in the middle of the restaurant's work, played headless on the restaurant map: the
// player carrying from the fisherman, the fisherman catching, the delivery between its states, the waiter
// serving, customers walking out and an item waiting in the trash bin. Nothing of the old level runs on:
// its waiter and customers are gone, no order of its table stays listed, no routine or tween is left over
// once the next level's restaurant is taken down too, and the bin parks its item once. After a restart one
// waiter stands at the built post and the customers come back once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "game/core/interfaces/IStorage.h"
#include "game/presentation/views/FishView.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/restaurant/AICustomerComponent.h"
#include "game/units/restaurant/UnitWaiterComponent.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"
#include "game/world/restaurant/DeliveryComponent.h"
#include "game/world/restaurant/GlobalOrderList.h"
#include "game/world/restaurant/TableComponent.h"
#include "game/world/restaurant/TrashBinComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using namespace Game::Scripts;
using GameSessionSupport::GameSession;

constexpr float WALK_LIMIT = 20.0f;
constexpr float PAY_LIMIT = 60.0f;
constexpr float SEAT_LIMIT = 30.0f;
// Longer than every timed call of the restaurant: the delivery's 3 s states, the customers' 2 s departure,
// the bin's 1 s delay and the table's release.
constexpr float AFTER_CHANGE = 8.0f;

class RestaurantLevelChangeTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGameOn("restaurant");
        ASSERT_TRUE(Loaded());
        TheGame()->AddResource(GameParamType::Wood, 300.0f);
    }

    static std::vector<std::shared_ptr<UnitModel>> Customers() {
        return TheGame()->CustomerContainer()->GetUnitsByType(UnitType::AICustomer);
    }
    static std::vector<std::shared_ptr<UnitModel>> Waiters() {
        return TheGame()->SupportContainer()->GetUnitsByType(UnitType::Waiter);
    }
    static glm::vec3 StationPosition(PointType type) {
        return Station(type).View()->GetTransform()->Position();
    }

    void BuyAll() {
        for (const PointType type : {PointType::Fisherman, PointType::Cook, PointType::Delivery,
                                     PointType::Table, PointType::Waiter, PointType::TrashBin}) {
            ASSERT_TRUE(BuyStation(Station(type), PAY_LIMIT)) << Engine::EnumName(type);
        }
    }
};

TEST_F(RestaurantLevelChangeTest, ALevelChangeInTheMiddleOfTheWorkLeavesNothingOfTheOldLevelRunning) {
    // What runs on the fresh level before anything is bought.
    const int routinesAtStart = Engine::Routines::Count();
    const int tweensAtStart = Engine::Tweens::ActiveCount();

    BuyAll();
    ASSERT_EQ(Waiters().size(), 1u);
    const std::weak_ptr<UnitModel> waiter = Waiters().front();
    RunUntil([] { return !GlobalOrderList::Orders().empty(); }, SEAT_LIMIT);
    ASSERT_FALSE(GlobalOrderList::Orders().empty()) << "the customers sat and ordered";
    // Customers sent away walk out; an item waits in the bin; the player carries from the fisherman.
    std::vector<std::weak_ptr<UnitModel>> leaving;
    for (const auto& customer : Customers()) {
        if (auto* brain = customer->GetComponent<AICustomerComponent>()) {
            brain->Comeback();
            leaving.push_back(customer);
        }
    }
    ASSERT_FALSE(leaving.empty());
    ASSERT_TRUE(WalkToHolding(StationPosition(PointType::Fisherman), 0.3f, WALK_LIMIT));
    // A carrier took most of the delivery: it starts a new run, 3 s to its next state.
    auto* delivery = Station(PointType::Delivery).GetComponent<DeliveryComponent>();
    ASSERT_NE(delivery, nullptr);
    while (delivery->Items().size() > 2) {
        delivery->RemoveItem(delivery->Items().back());
    }
    auto* bin = dynamic_cast<IStorage*>(Station(PointType::TrashBin).GetComponent<TrashBinComponent>());
    ASSERT_NE(bin, nullptr);
    auto* fish = GeneralTools::Pooling::Pool::Pop<FishView>(nullptr);
    ASSERT_NE(fish, nullptr);
    bin->AddItem(fish);
    RunSeconds(0.5f);
    ASSERT_EQ(delivery->State(), DeliveryState::Start) << "the delivery is between its timed states";
    ASSERT_TRUE(fish->Owner()->ActiveSelf()) << "the bin's item waits for its destroy";

    Engine::LogCapture log;
    TheGame()->LoadNexLevel();
    Lift();
    EXPECT_TRUE(GlobalOrderList::Orders().empty()) << "the old table withdrew its order";
    EXPECT_TRUE(waiter.expired()) << "the old waiter went with its level";
    for (const auto& customer : leaving) {
        EXPECT_TRUE(customer.expired()) << "a leaving customer went with its level";
    }
    // The stations built carry over: the next level brings its own waiter and customers, not the old ones.
    RunSeconds(AFTER_CHANGE);
    EXPECT_EQ(Waiters().size(), 1u);
    EXPECT_LE(Customers().size(), 2u) << "the two seats' new customers only";

    // With the next level's restaurant taken down too, what runs is what ran before anything was bought:
    // no exchange, waiter or bin routine and no departure, jump or state tween of the old level runs on.
    for (const auto& point : GeneralTools::Model::Models::Get<BasePointContainer>()->GetAll()) {
        point->Unbuild();
    }
    TheGame()->CustomerContainer()->DestroyAll();
    TheGame()->SupportContainer()->DestroyAll();
    RunSeconds(AFTER_CHANGE);
    EXPECT_EQ(Engine::Routines::Count(), routinesAtStart);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), tweensAtStart);
    EXPECT_TRUE(GlobalOrderList::Orders().empty());
    // The bin's late destroy skipped the item the level change had parked: nothing was parked twice.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "is already in the pool"));
}

TEST_F(RestaurantLevelChangeTest, ARestartBringsBackOneWaiterAndTheCustomersOnce) {
    BuyAll();
    RunUntil([] { return Customers().size() >= 2; }, SEAT_LIMIT);
    const size_t seated = Customers().size();
    ASSERT_GE(seated, 2u);
    ASSERT_EQ(Waiters().size(), 1u);

    SaveAndRestart();
    EXPECT_EQ(Waiters().size(), 1u) << "a saved waiter and a built post make one waiter";
    RunSeconds(1.0f);
    EXPECT_EQ(Customers().size(), seated) << "the saved customers come back once";
    for (const auto& customer : Customers()) {
        EXPECT_NE(customer->View(), nullptr);
    }
    // And once more after a second restart.
    SaveAndRestart();
    RunSeconds(1.0f);
    EXPECT_EQ(Waiters().size(), 1u);
    EXPECT_EQ(Customers().size(), seated);
}

}  // namespace
