/*
 * Runs the zone that takes resources from a player standing on it, with a fake payer that records
 * takes and fake flights that decide when items land. Entering a zone takes once straight away;
 * later takes come from a loop that the tests step one tick per frame. Two moments are kept apart:
 * what the payer loses at the take, and what the cost is credited, at once for money and on
 * landing for other items. The later tests stop, end or drop the zone between those two moments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/async/Routines.h"
#include "engine/core/EngineLoop.h"
#include "framework/model/BaseModel.h"
#include "game/core/balance/GameBalance.h"
#include "game/world/ResourceSpendComponent.h"

namespace {

using Game::Scripts::CollectableItemType;
using Game::Scripts::CostData;
using Game::Scripts::GameParamType;
using Game::Scripts::ResourceSpendComponent;

// Gives the marks for the take traces. Stone is R, since S already stands for Soft; any resource
// outside these three shows as a question mark.
std::string Letter(GameParamType resource) {
    switch (resource) {
        case GameParamType::Soft:
            return "S";
        case GameParamType::Wood:
            return "W";
        case GameParamType::Stone:
            return "R";
        default:
            return "?";
    }
}

// A stock of resources that notes every take of the current tick.
class FakePayer : public Game::Scripts::ISpendPayer {
public:
    std::map<GameParamType, int> Stock;
    bool Moving = false;
    // Takes are appended and not cleared here. The reader clears the text between ticks, as Run
    // does; otherwise two ticks run together in one string.
    std::string TakesThisTick;
    int Pulses = 0;

    bool IsMoving() const override { return Moving; }
    glm::vec3 Position() const override { return {1.0f, 0.0f, 2.0f}; }
    // A resource missing from the stock counts as not enough, even for an amount of 0.
    bool IsEnough(GameParamType resource, int amount) const override {
        const auto it = Stock.find(resource);
        return it != Stock.end() && it->second >= amount;
    }
    // Does not check the stock itself and would go below zero, so the zone has to ask IsEnough
    // first.
    void Spend(GameParamType resource, int amount) override {
        Stock[resource] -= amount;
        TakesThisTick += Letter(resource) + std::to_string(amount);
    }
    void OnTake() override { ++Pulses; }
};

// Items land at once, or wait in the air until the test lands them.
class FakeFlights : public Game::Scripts::ISpendFlights {
public:
    bool Instant = true;
    int Coins = 0;
    std::vector<CollectableItemType> Kinds;
    std::vector<std::function<void()>> InAir;

    // A coin has no arrival callback, which fits money being credited at the take and not on
    // landing.
    void FlyCoin(const glm::vec3&, const glm::vec3&) override { ++Coins; }
    void FlyItem(CollectableItemType kind, const glm::vec3&, Engine::Transform*, const glm::vec3&,
                 std::function<void()> arrived) override {
        Kinds.push_back(kind);
        // In instant mode the callback runs inside this call, so the credit reaches the zone
        // before FlyItem returns.
        if (Instant) {
            arrived();
        } else {
            InAir.push_back(std::move(arrived));
        }
    }
    void LandAll() {
        // The list is moved out before the callbacks run. A callback that started another flight
        // would add to InAir, and growing the list being walked would break the loop; such a
        // flight waits for the next landing.
        auto landing = std::move(InAir);
        InAir.clear();
        for (auto& arrived : landing) {
            arrived();
        }
    }
};

class SpendFixture : public testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLoop::Reset();
        const auto* balance = Game::Scripts::GameBalance::Instance();
        // Without a balance the tick stays 0 and Tick uses frames of 0.02 seconds instead.
        _tick = balance ? static_cast<float>(balance->SpendMoneyDelay) : 0.0f;
        Owner = std::make_shared<GeneralTools::Model::BaseModel>();
        Payer = std::make_shared<FakePayer>();
        Flights = std::make_shared<FakeFlights>();
        // The zone gets the owner as a plain pointer. Owner is declared before Zone and is
        // therefore destroyed after it.
        Zone = std::make_shared<ResourceSpendComponent>(Owner.get(), Payer, Flights);
        Zone->OnCompleted.Add([this] { ++Completions; });
        Zone->OnUpdated.Add([this] { ++Updates; });
    }
    void TearDown() override { Engine::EngineLoop::Reset(); }

    // The fixture and the zone hold the same list, so a test reads the remaining amounts straight
    // from Cost.
    void SetCost(std::vector<CostData> items) {
        Cost = std::make_shared<ResourceSpendComponent::CostList>(std::move(items));
        Zone->SetCost(Cost);
    }

    // One frame as long as one tick of the zone.
    void Tick() { Engine::EngineLoop::Frame(_tick > 0.0f ? _tick : 0.02f); }

    // Enters, then notes the takes of each tick ("." for a tick that took nothing), the entry's own pass
    // first.
    std::string Run(int ticks) {
        std::string out;
        // The first take happens inside this call. The count therefore includes the entry: Run(11)
        // steps just 10 frames.
        Zone->StartSpend();
        for (int i = 0; i < ticks; ++i) {
            if (i > 0) {
                Tick();
                out += " ";
            }
            out += Payer->TakesThisTick.empty() ? "." : Payer->TakesThisTick;
            // Cleared after each note, so the next part of the text shows the takes of one tick
            // alone.
            Payer->TakesThisTick.clear();
        }
        return out;
    }

    std::shared_ptr<GeneralTools::Model::BaseModel> Owner;
    std::shared_ptr<FakePayer> Payer;
    std::shared_ptr<FakeFlights> Flights;
    std::shared_ptr<ResourceSpendComponent> Zone;
    std::shared_ptr<ResourceSpendComponent::CostList> Cost;
    int Completions = 0;
    int Updates = 0;

private:
    float _tick = 0.0f;
};

CostData Item(GameParamType resource, int amount) {
    CostData item;
    item.Resource = resource;
    item.Amount = amount;
    return item;
}

// Ticks has to match the number of parts in Takes, counting dots, because the whole trace is
// compared as one string.
struct TakeCase {
    const char* Name;
    std::vector<CostData> Cost;
    std::map<GameParamType, int> Stock;
    int Ticks;
    const char* Takes;
};

class TakeSequenceTest : public SpendFixture, public testing::WithParamInterface<TakeCase> {};

// A take is a tenth of what is left, cut to a whole number, at least 1 and at most 10. Wood 25
// gives 2, 2, 2 and leaves 19, from where it goes down by 1. The zone takes one item per tick, and
// after the last item of the list one tick rests.
TEST_P(TakeSequenceTest, TakesTheTenthOfWhatIsLeftItemAfterItem) {
    SetCost(GetParam().Cost);
    // The stock is set before Run, because entering already takes.
    Payer->Stock = GetParam().Stock;
    EXPECT_EQ(Run(GetParam().Ticks), GetParam().Takes);
}

// The traces can be worked out by hand. Money 100 goes 10, 9, 8, 7, 6, 6, 5, as 90, 81, 73, 66, 60
// and 54 remain. Wood 30 with stone 20 gives 3 and 2, a rest, then 2 of 27 and 1 of 18. Wood 40
// with 3 in stock asks for 4 and takes nothing, not the 3 that are there.
INSTANTIATE_TEST_SUITE_P(
    Costs, TakeSequenceTest,
    testing::Values(
        // One item: a take, then a rest at the end of the round.
        TakeCase{"OneItemOnEverySecondTick",
                 {Item(GameParamType::Wood, 25)},
                 {{GameParamType::Wood, 100}},
                 11,
                 "W2 . W2 . W2 . W1 . W1 . W1"},
        TakeCase{"MoneyTakesATenthOfTheRest",
                 {Item(GameParamType::Soft, 100)},
                 {{GameParamType::Soft, 1000}},
                 13,
                 "S10 . S9 . S8 . S7 . S6 . S6 . S5"},
        TakeCase{"TwoItemsInTurnThenARest",
                 {Item(GameParamType::Wood, 30), Item(GameParamType::Stone, 20)},
                 {{GameParamType::Wood, 100}, {GameParamType::Stone, 100}},
                 7,
                 "W3 R2 . W2 R1 . W2"},
        // Stone is missing: the stone take is passed over, then the round rests.
        TakeCase{"UnaffordableItemIsPassedOver",
                 {Item(GameParamType::Wood, 5), Item(GameParamType::Stone, 5)},
                 {{GameParamType::Wood, 100}},
                 10,
                 "W1 . . W1 . . W1 . . W1"},
        TakeCase{"AtMostTenPerTake",
                 {Item(GameParamType::Soft, 500)},
                 {{GameParamType::Soft, 1000}},
                 3,
                 "S10 . S10"},
        TakeCase{"NotEnoughForTheTakeTakesNothing",
                 {Item(GameParamType::Wood, 40)},
                 {{GameParamType::Wood, 3}},
                 5,
                 ". . . . ."},
        TakeCase{"EmptyCostTakesNothing", {}, {{GameParamType::Wood, 100}}, 4, ". . . ."}),
    [](const testing::TestParamInfo<TakeCase>& info) { return std::string(info.param.Name); });

TEST_F(SpendFixture, PaysEverythingThenCompletesOnceAndStops) {
    SetCost({Item(GameParamType::Wood, 25)});
    Payer->Stock[GameParamType::Wood] = 100;
    Zone->StartSpend();
    // The 22 takes fall on every second tick, so the last comes 42 ticks after the entry. The
    // limit of 60 only keeps a zone that never completes from hanging the test.
    for (int i = 0; i < 60 && Completions == 0; ++i) {
        Tick();
    }
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Payer->Stock[GameParamType::Wood], 75);
    EXPECT_EQ((*Cost)[0].Amount, 0);
    EXPECT_FALSE(Zone->IsSpending());
    EXPECT_EQ(Updates, 22) << "one update per credit: 2, 2, 2 and nineteen 1s";
    EXPECT_EQ(Flights->Kinds.front(), CollectableItemType::Wood);
    Tick();
    // Completion ends the spending at once, but the loop itself ends when it next wakes, hence the
    // extra tick before this check.
    EXPECT_FALSE(Zone->IsLoopRunning());
    EXPECT_EQ(Completions, 1);
}

TEST_F(SpendFixture, MoneyCountsAtOnceOtherResourcesWhenTheyLand) {
    SetCost({Item(GameParamType::Soft, 100), Item(GameParamType::Wood, 20)});
    Payer->Stock = {{GameParamType::Soft, 1000}, {GameParamType::Wood, 100}};
    // Items are kept in the air so that the time between take and credit can be looked at.
    Flights->Instant = false;
    Zone->StartSpend();  // money
    EXPECT_EQ((*Cost)[0].Amount, 90);
    EXPECT_EQ(Flights->Coins, 1);
    Tick();  // wood
    EXPECT_EQ((*Cost)[1].Amount, 20) << "wood is credited only when its item lands";
    // FakeAmount drops at the take and Amount on landing. The gap, here 20 against 18, is what is
    // still in the air.
    EXPECT_EQ((*Cost)[1].FakeAmount, 18);
    Flights->LandAll();
    EXPECT_EQ((*Cost)[1].Amount, 18);
    // Progress adds up what has been credited over all items: 10 of money and 2 of wood.
    EXPECT_FLOAT_EQ(Zone->PurchaseProgress()->CurrentValue(), 12.0f);
}

TEST_F(SpendFixture, WalkingTakesNothingAndStandingStillResumesWithinATick) {
    SetCost({Item(GameParamType::Wood, 50)});
    Payer->Stock[GameParamType::Wood] = 100;
    // The player is on the move at the entry already, so even the take made on entering is held
    // back. The loop keeps running and needs no second entry once the player stands still.
    Payer->Moving = true;
    EXPECT_EQ(Run(4), ". . . .");
    Payer->Moving = false;
    Tick();
    EXPECT_EQ(Payer->TakesThisTick, "W5");
}

TEST_F(SpendFixture, LeavingAndComingBackWithinATickKeepsTheOneLoop) {
    SetCost({Item(GameParamType::Wood, 30), Item(GameParamType::Stone, 30)});
    Payer->Stock = {{GameParamType::Wood, 100}, {GameParamType::Stone, 100}};
    Zone->StartSpend();  // wood
    // No frame passes between leaving and coming back, so the running loop never sees the zone as
    // left and simply goes on. A second loop would have taken again on entry.
    Zone->StopSpend();
    Zone->StartSpend();
    EXPECT_EQ(Payer->TakesThisTick, "W3") << "a second entry starts no second loop";
    Payer->TakesThisTick.clear();
    Tick();
    EXPECT_EQ(Payer->TakesThisTick, "R3") << "the round goes on where it was";
}

TEST_F(SpendFixture, AfterLeavingItemsStillLandAndComingBackStartsFromTheFirstItem) {
    SetCost({Item(GameParamType::Wood, 30), Item(GameParamType::Stone, 30)});
    Payer->Stock = {{GameParamType::Wood, 100}, {GameParamType::Stone, 100}};
    Flights->Instant = false;
    Zone->StartSpend();  // wood
    Tick();              // stone
    Zone->StopSpend();
    // This tick is what sets the case apart from coming back at once: the loop ends and its place
    // in the round is lost.
    Tick();  // the loop wakes up, finds the zone left and ends
    EXPECT_FALSE(Zone->IsLoopRunning());
    // Leaving stops new takes but not the credit for items already paid, so both amounts drop from
    // 30 to 27.
    Flights->LandAll();
    EXPECT_EQ((*Cost)[0].Amount, 27);
    EXPECT_EQ((*Cost)[1].Amount, 27);
    EXPECT_EQ(Payer->Stock[GameParamType::Wood], 97) << "nothing taken is given back";
    Payer->TakesThisTick.clear();
    Zone->StartSpend();
    // The new round starts at wood although stone was the last item taken, and a tenth of 27 is 2.
    EXPECT_EQ(Payer->TakesThisTick, "W2");
}

// A zone whose owner is torn down (a tile of a map that is cleared) must not take, credit or complete any
// more, even with items still in the air.
TEST_F(SpendFixture, EndingStopsTheLoopAndIgnoresItemsInTheAir) {
    // A cost of 2 is paid in two takes of 1. The entry makes the first, the next tick rests and
    // the one after makes the second, so landing both would complete the zone.
    SetCost({Item(GameParamType::Wood, 2)});
    Payer->Stock[GameParamType::Wood] = 100;
    Flights->Instant = false;
    Zone->StartSpend();
    Tick();
    Tick();  // both takes made, both items in the air
    ASSERT_EQ(Flights->InAir.size(), 2u);
    // End differs from StopSpend: after it, landing items are no longer credited and a new entry
    // is refused. The 2 wood already taken stay taken.
    Zone->End();
    Flights->LandAll();
    for (int i = 0; i < 5; ++i) {
        Tick();
    }
    EXPECT_EQ(Completions, 0);
    EXPECT_EQ(Updates, 0);
    EXPECT_EQ(Payer->Stock[GameParamType::Wood], 98);
    EXPECT_FALSE(Zone->IsLoopRunning());
    Zone->StartSpend();
    EXPECT_FALSE(Zone->IsSpending()) << "an ended zone does not start again";
}

TEST_F(SpendFixture, DroppingTheZoneWithALoopAndItemsInTheAirIsSafe) {
    SetCost({Item(GameParamType::Wood, 20)});
    Payer->Stock[GameParamType::Wood] = 100;
    Flights->Instant = false;
    Zone->StartSpend();
    // The test gives up its zone while one item is in the air and the loop is waiting. The landing
    // callback and the loop must both notice that the zone is gone and not touch it.
    Zone.reset();
    Flights->LandAll();
    Tick();
    Tick();
    // The loop has to leave the engine's list by itself, as nobody is left to stop it.
    EXPECT_EQ(Engine::Routines::Count(), 0);
    EXPECT_EQ(Payer->Stock[GameParamType::Wood], 98);
}

// Food flies as a fish, just as Fish does, so the mapping cannot be turned back into a resource.
// Hard has no item to show and gives None.
TEST(ResourceSpendComponentTest, ItemKindsOfResources) {
    EXPECT_EQ(ResourceSpendComponent::ItemKindOf(GameParamType::Food), CollectableItemType::Fish);
    EXPECT_EQ(ResourceSpendComponent::ItemKindOf(GameParamType::Wood), CollectableItemType::Wood);
    EXPECT_EQ(ResourceSpendComponent::ItemKindOf(GameParamType::Stone), CollectableItemType::Stone);
    EXPECT_EQ(ResourceSpendComponent::ItemKindOf(GameParamType::Iron), CollectableItemType::Iron);
    EXPECT_EQ(ResourceSpendComponent::ItemKindOf(GameParamType::Fish), CollectableItemType::Fish);
    EXPECT_EQ(ResourceSpendComponent::ItemKindOf(GameParamType::Skins), CollectableItemType::Skins);
    EXPECT_EQ(ResourceSpendComponent::ItemKindOf(GameParamType::Hard), CollectableItemType::None);
}

}  // namespace
