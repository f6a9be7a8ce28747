// The restaurant on its own map, played headless: the player buys the stations, carries fish from the
// fisherman to the kitchen, the kitchen fills its tray, two customers sit at the table, the waiter serves
// them and they leave, paying coins at the table; the delivery runs its cycle; a level change in the
// middle of it all leaves nothing running.
#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/core/SceneObject.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "game/core/interfaces/IStorage.h"
#include "game/presentation/views/FishView.h"
#include "game/session/CoinContainer.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/restaurant/AICustomerComponent.h"
#include "game/units/restaurant/StorageComponent.h"
#include "game/units/restaurant/UnitWaiterComponent.h"
#include "game/world/BasePointContainer.h"
#include "game/world/restaurant/CookComponent.h"
#include "game/world/restaurant/CookOutComponent.h"
#include "game/world/restaurant/DeliveryComponent.h"
#include "game/world/restaurant/FishermanComponent.h"
#include "game/world/restaurant/GlobalOrderList.h"
#include "game/world/restaurant/TableComponent.h"
#include "game/world/restaurant/TrashBinComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using namespace Game::Scripts;
using GameSessionSupport::GameSession;

constexpr float WALK_LIMIT = 20.0f;
constexpr float PAY_LIMIT = 60.0f;

class RestaurantTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGameOn("restaurant");
        ASSERT_TRUE(Loaded());
        TheGame()->AddResource(GameParamType::Wood, 200.0f);
    }

    void Buy(PointType type) {
        BasePointModel& station = Station(type);
        ASSERT_TRUE(BuyStation(station, PAY_LIMIT)) << Engine::EnumName(type);
    }

    static StorageComponent& PlayerStack() { return *TheGame()->Player()->GetComponent<StorageComponent>(); }
    template <class T>
    static T& On(PointType type) {
        T* component = Station(type).GetComponent<T>();
        EXPECT_NE(component, nullptr) << Engine::EnumName(type);
        return *component;
    }
    glm::vec3 StationPosition(PointType type) { return Station(type).View()->GetTransform()->Position(); }
};

TEST_F(RestaurantTest, FishGoesToTheKitchenAndTheWaiterServesTheCustomers) {
    Buy(PointType::Fisherman);
    Buy(PointType::Cook);
    auto& fisherman = On<FishermanComponent>(PointType::Fisherman);
    // The fisherman stops at its capacity (items in flight count).
    RunUntil([&] { return fisherman.Items().size() >= static_cast<size_t>(fisherman.Capacity()); }, 20.0f);
    RunSeconds(3.0f);
    EXPECT_EQ(static_cast<int>(fisherman.Items().size()), fisherman.Capacity());

    // The player takes fish one per 0.2 s, within its capacity, onto its back.
    ASSERT_TRUE(WalkTo(StationPosition(PointType::Fisherman), 0.3f, WALK_LIMIT));
    // Never two items within 0.2 s.
    int lastFrame = -100;
    int frame = 0;
    size_t carried = PlayerStack().Items().size();
    RunUntil(
        [&] {
            ++frame;
            if (PlayerStack().Items().size() != carried) {
                EXPECT_EQ(PlayerStack().Items().size(), carried + 1);
                EXPECT_GE(frame - lastFrame, 11) << "one item per 0.2 s";
                carried = PlayerStack().Items().size();
                lastFrame = frame;
            }
            return fisherman.IsEmpty();
        },
        5.0f);
    EXPECT_LE(static_cast<int>(PlayerStack().Items().size()), PlayerStack().Capacity());
    EXPECT_EQ(PlayerStack().Items().front()->GetTransform()->Parent(), PlayerStack().ParentTransform());
    ASSERT_TRUE(WalkTo(StationPosition(PointType::Cook), 0.3f, WALK_LIMIT));
    RunSeconds(2.5f);
    EXPECT_FALSE(fisherman.IsEmpty()) << "the fisherman resumes after a take";

    // The kitchen takes the fish and fills its tray.
    auto& tray = On<CookOutComponent>(PointType::Cook);
    RunUntil([&] { return PlayerStack().IsEmpty(); }, 5.0f);
    EXPECT_TRUE(PlayerStack().IsEmpty());
    RunUntil([&] { return tray.Items().size() >= 2; }, 10.0f);
    EXPECT_GE(tray.Items().size(), 2u);
    ASSERT_TRUE(WalkTo(TheGame()->Player()->Point()->Position() + glm::vec3(0, 0, -4), 0.5f, WALK_LIMIT));

    // Two customers sit; the table orders within its bounds; the waiter brings the dishes.
    Buy(PointType::Table);
    Buy(PointType::Waiter);
    auto& table = On<TableComponent>(PointType::Table);
    RunUntil([&] { return table.CurrentOrder() != nullptr; }, 20.0f);
    ASSERT_NE(table.CurrentOrder(), nullptr) << "both seats are taken and the sushi is known";
    const int owed = table.CurrentOrder()->Items.front().Value;
    EXPECT_GE(owed, 2);
    EXPECT_LE(owed, 2 * static_cast<int>(table.AvailableItemTypes().size()));

    // Keep the kitchen supplied while the waiter serves.
    const float served = RunUntil(
        [&] {
            if (PlayerStack().IsEmpty()) {
                WalkTo(StationPosition(PointType::Fisherman), 0.3f, WALK_LIMIT);
                RunSeconds(1.0f);
                WalkTo(StationPosition(PointType::Cook), 0.3f, WALK_LIMIT);
            }
            return table.CurrentOrder() == nullptr || !table.CurrentOrder()->HasOwedItems();
        },
        120.0f);
    ASSERT_LT(served, 120.0f) << "the waiter served the order";
    const auto coins = GeneralTools::Model::Models::Get<CoinContainer>();
    const auto coinsBefore = coins->Coins().size();
    // 5 s after the last dish the customers get up, walk out and are gone 2 s after reaching the exit.
    RunSeconds(5.5f);
    EXPECT_EQ(table.CurrentOrder(), nullptr);
    EXPECT_GT(coins->Coins().size(), coinsBefore) << "the reward lies at the table";
    // The eaten dishes are gone from the table and their spots free again.
    EXPECT_TRUE(table.Items().empty());
    for (const StatusPoint& spot : table.View()->PlacesForMeals()) {
        EXPECT_TRUE(spot.IsFree());
    }
    RunUntil([&] { return TheGame()->CustomerContainer()->GetUnitsByType(UnitType::AICustomer).size() <= 2; },
             30.0f);
}

TEST_F(RestaurantTest, TheTrashBinSwallowsAnItemASecondLater) {
    Buy(PointType::TrashBin);
    auto* bin = dynamic_cast<IStorage*>(Station(PointType::TrashBin).GetComponent<TrashBinComponent>());
    ASSERT_NE(bin, nullptr);
    auto* fish = GeneralTools::Pooling::Pool::Pop<FishView>(nullptr);
    ASSERT_NE(fish, nullptr);
    bin->AddItem(fish);
    RunSeconds(0.8f);
    EXPECT_TRUE(fish->Owner()->ActiveSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(fish->Owner()->ActiveSelf()) << "parked in the pool";
}

TEST_F(RestaurantTest, TheDeliveryRunsItsCycleAndRestocks) {
    Buy(PointType::Delivery);
    auto& delivery = On<DeliveryComponent>(PointType::Delivery);
    EXPECT_EQ(delivery.State(), DeliveryState::Start);
    RunSeconds(3.2f);
    EXPECT_EQ(delivery.State(), DeliveryState::Progress);
    RunUntil([&] { return delivery.State() == DeliveryState::Finish; }, 30.0f);
    EXPECT_EQ(static_cast<int>(delivery.Items().size()), delivery.Capacity());
    RunSeconds(3.2f);
    EXPECT_EQ(delivery.State(), DeliveryState::Wait);
    // A carrier leaves it with 2 of 10: a new run.
    while (delivery.Items().size() > 2) {
        delivery.RemoveItem(delivery.Items().back());
    }
    EXPECT_EQ(delivery.State(), DeliveryState::Start);
}

TEST_F(RestaurantTest, ALevelChangeLeavesNothingRunning) {
    Buy(PointType::Fisherman);
    Buy(PointType::Cook);
    Buy(PointType::Delivery);
    Buy(PointType::Table);
    Buy(PointType::Waiter);
    ASSERT_TRUE(WalkTo(StationPosition(PointType::Fisherman), 0.3f, WALK_LIMIT));
    RunSeconds(1.0f);
    RunUntil([] { return !GlobalOrderList::Orders().empty(); }, 20.0f);
    // A level change drops every station's components and view: their work and every exchange end.
    for (const auto& point : GeneralTools::Model::Models::Get<BasePointContainer>()->GetAll()) {
        point->Unbuild();
    }
    RunSeconds(0.5f);
    EXPECT_TRUE(GlobalOrderList::Orders().empty()) << "the old table withdrew its order";
    RunSeconds(5.0f);
    SaveAndRestart();
    EXPECT_EQ(TheGame()->SupportContainer()->GetUnitsByType(UnitType::Waiter).size(), 1u)
        << "a saved waiter and a built post make one waiter";
    EXPECT_LE(TheGame()->CustomerContainer()->GetUnitsByType(UnitType::AICustomer).size(), 2u)
        << "customers come back once";
}

}  // namespace
