/*
 * Pins how ModelsContainer creates, updates, starts, searches and saves its items, using an Item
 * that counts the calls it gets. Container hands out the live list, and an item's OnUpdate hook
 * can alter that list in the middle of a pass, which fixes the behaviour of the loop when items
 * come or go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Json.h"
#include "game/core/ModelsContainer.h"

namespace ModelsContainerTestTypes {

// An item that records its updates and may run an action while it updates.
class Item : public GeneralTools::Model::BaseModel {
public:
    int Id = 0;
    int Updates = 0;
    int Starts = 0;
    int Inits = 0;
    std::function<void()> OnUpdate;

    BaseModel* Init() override {
        ++Inits;
        return this;
    }
    BaseModel* Start() override {
        ++Starts;
        return this;
    }
    void Update(float) override {
        ++Updates;
        // The counter goes up before the hook runs, so an item that removes itself has still
        // counted its update.
        if (OnUpdate) {
            OnUpdate();
        }
    }

    // Only Id is listed, so the counters and the hook stay out of the saved text.
    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(Item, Id)}; }
};

// Exposes the list so the tests can change it during a pass, as a unit removing itself would.
class Container : public Game::Scripts::ModelsContainer<Item> {
public:
    // Returned by reference: an erase through it acts on the list being walked, not on a copy.
    std::vector<std::shared_ptr<Item>>& Items() { return All; }
};

}  // namespace ModelsContainerTestTypes

namespace {

using namespace ModelsContainerTestTypes;

TEST(ModelsContainerTest, CreateInitialisesOnlyWhenAsked) {
    Container container;
    const auto bare = container.Create(false);
    const auto ready = container.Create(true);
    EXPECT_EQ(bare->Inits, 0);
    EXPECT_EQ(ready->Inits, 1);
    ASSERT_EQ(container.Items().size(), 2u);
    EXPECT_EQ(container.Items()[1], ready);
}

TEST(ModelsContainerTest, AnItemAppendedDuringTheUpdateIsUpdatedInTheSamePass) {
    Container container;
    const auto first = container.Create(false);
    std::shared_ptr<Item> appended;
    first->OnUpdate = [&] {
        // The guard limits the hook to one new item, however often the first item is updated.
        if (!appended) {
            appended = container.Create(false);
        }
    };
    container.Update(0.1f);
    ASSERT_TRUE(appended);
    EXPECT_EQ(appended->Updates, 1);
}

TEST(ModelsContainerTest, AnItemRemovedDuringTheUpdateMakesTheNextOneMissThePass) {
    Container container;
    const auto a = container.Create(false);
    const auto b = container.Create(false);
    const auto c = container.Create(false);
    // a leaves the list while it updates, as a dying unit does; b moves into its place and is passed over.
    a->OnUpdate = [&] { container.Items().erase(container.Items().begin()); };
    container.Update(0.1f);
    // With the first slot erased the list is b, c; the pass goes on at index 1, which is c, so the
    // counts are 1, 0, 1.
    EXPECT_EQ(a->Updates, 1);
    EXPECT_EQ(b->Updates, 0);
    EXPECT_EQ(c->Updates, 1);
}

TEST(ModelsContainerTest, APausedContainerUpdatesNothing) {
    Container container;
    const auto item = container.Create(false);
    container.SetPaused(true);
    container.Update(0.1f);
    EXPECT_EQ(item->Updates, 0);
    container.SetPaused(false);
    container.Update(0.1f);
    EXPECT_EQ(item->Updates, 1);
}

TEST(ModelsContainerTest, StartsEveryItemAndFindsByPredicate) {
    Container container;
    for (int id = 1; id <= 3; ++id) {
        container.Create(false)->Id = id;
    }
    container.Start();
    for (const auto& item : container.Items()) {
        EXPECT_EQ(item->Starts, 1);
    }
    // Ids 2 and 3 both match; the earlier one in the list is returned.
    EXPECT_EQ(container.Get([](const Item& item) { return item.Id > 1; })->Id, 2);
    EXPECT_EQ(container.Get([](const Item& item) { return item.Id > 5; }), nullptr);
    // Ids 1 and 3 remain.
    EXPECT_EQ(container.Where([](const Item& item) { return item.Id != 2; }).size(), 2u);
}

TEST(ModelsContainerTest, IsSavedAsItsItemListUnderAll) {
    Container container;
    container.Create(false)->Id = 4;
    container.Create(false)->Id = 9;
    EXPECT_EQ(Engine::ToJsonText(container), R"({"All":[{"Id":4},{"Id":9}]})");

    Container loaded;
    Engine::FromJsonText(R"({"All":[{"Id":7}]})", loaded);
    ASSERT_EQ(loaded.Items().size(), 1u);
    EXPECT_EQ(loaded.Items()[0]->Id, 7);
}

}  // namespace
