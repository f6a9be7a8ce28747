/*
 * Checks the order list's ids, amounts, removal and reset. The list and its id counter are static
 * and outlive a single test, so the fixture resets the engine before and after each one, which is
 * why ids can be expected to start at 0. Place adds an order and returns the listed pointer,
 * through which the tests change it and listen to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "game/world/restaurant/GlobalOrderList.h"

namespace Game::Scripts {
namespace {

class GlobalOrderListTest : public ::testing::Test {
protected:
    GlobalOrderListTest() { Engine::EngineLoop::Reset(); }
    ~GlobalOrderListTest() override { Engine::EngineLoop::Reset(); }

    // Fish is always entry 0 and one Food entry 1. The tests rely on that order.
    static GlobalOrderList::OrderPtr Place(int fish) {
        return GlobalOrderList::AddOrder(std::make_shared<Order>(
            nullptr,
            std::vector<Order::Entry>{{CollectableItemType::Fish, fish}, {CollectableItemType::Food, 1}}));
    }
};

TEST_F(GlobalOrderListTest, IdsGrowForTheWholeRun) {
    const auto first = Place(2);
    const auto second = Place(1);
    EXPECT_EQ(first->Id, 0);
    EXPECT_EQ(second->Id, 1);
    GlobalOrderList::RemoveOrder(first);
    // One order is left in the list at this point, yet the new id is 2, so ids do not follow the
    // list's size.
    EXPECT_EQ(Place(1)->Id, 2) << "a withdrawn order keeps its id";
    EXPECT_EQ(first->ToString(), "Id: 0: [Item: Fish, Amount: 2], [Item: Food, Amount: 1], ");
}

TEST_F(GlobalOrderListTest, AmountsChangeOnlyForKindsTheOrderHolds) {
    const auto order = Place(2);
    int updates = 0;
    order->OnOrderUpdate.Add([&updates](Order&) { ++updates; });
    order->ChangeAmount(CollectableItemType::Wood, -1);
    EXPECT_EQ(updates, 0);
    order->ChangeAmount(CollectableItemType::Fish, -1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(order->Items[0].Value, 1);
    order->ChangeAmount(CollectableItemType::Fish, -1);
    order->ChangeAmount(CollectableItemType::Food, -1);
    // Fish went from 2 to 0 and Food from 1 to 0. Entries at zero no longer count as owed.
    EXPECT_FALSE(order->HasOwedItems());
}

TEST_F(GlobalOrderListTest, RemovingTellsOnceAndSilencesTheOrder) {
    const auto order = Place(2);
    int removed = 0;
    int updates = 0;
    GlobalOrderList::OnOrderRemove().Add([&removed](Order&) { ++removed; });
    order->OnOrderUpdate.Add([&updates](Order&) { ++updates; });
    // The four calls pass a listed order, the same one again, one that was never added and null.
    // Only the first may raise the event.
    GlobalOrderList::RemoveOrder(order);
    GlobalOrderList::RemoveOrder(order);
    GlobalOrderList::RemoveOrder(std::make_shared<Order>(nullptr, std::vector<Order::Entry>{}));
    GlobalOrderList::RemoveOrder(nullptr);
    EXPECT_EQ(removed, 1) << "only a listed order is withdrawn";
    // The test still holds the order, so it can be changed after its removal, but its listeners no
    // longer hear of it.
    order->ChangeAmount(CollectableItemType::Fish, -1);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(GlobalOrderList::Orders().empty());
}

TEST_F(GlobalOrderListTest, TheEngineResetForgetsOrdersAndIds) {
    Place(1);
    Engine::EngineLoop::Reset();
    EXPECT_TRUE(GlobalOrderList::Orders().empty());
    EXPECT_EQ(GlobalOrderList::GetOrder(), nullptr);
    EXPECT_EQ(Place(1)->Id, 0);
}

}  // namespace
}  // namespace Game::Scripts
