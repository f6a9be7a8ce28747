// The carried stack and its exchange with station storages, on the real player template: a station is a
// trigger object on the storage layer whose view hands out a test storage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "framework/model/Models.h"
#include "game/core/GameLayers.h"
#include "game/core/interfaces/IStorage.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/UnitCollectComponentView.h"
#include "game/session/GameModel.h"
#include "game/units/UnitContainer.h"
#include "game/units/restaurant/CollectComponent.h"
#include "game/units/restaurant/StorageComponent.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Model::Models;
using Testing::UnitsWorld;

// The player carries at most 3; items move every 0.2 s.
const char* const CARRY_BALANCE = R"({
  "YMapRotate": 0,
  "CollectConfig": {"CollectDelay": 0.2, "MovingDuration": 0.2},
  "UnitConfigs": [
    {"UnitType": 0, "ParamConfigs": [
      {"ParamType": 30, "BaseValue": 100, "Upgradable": true},
      {"ParamType": 20, "BaseValue": 5, "Upgradable": true},
      {"ParamType": 21, "BaseValue": 3, "Upgradable": true}]}
  ]
})";

// An item with a real scene object, because the stack tests place items and read their heights
// back through the transform. Pick-up and destruction do nothing, so an item lives until the
// fixture's list releases it.
class TestItem : public ICollectableItem {
public:
    TestItem(CollectableItemType type, float height) : _type(type), _height(height) {
        _object = Engine::SceneObject::Create("Item");
    }
    CollectableItemType Type() const override { return _type; }
    glm::vec3 FuturePosition() const override { return _future; }
    void SetFuturePosition(const glm::vec3& position) override { _future = position; }
    float YScale() const override { return _height; }
    Engine::Transform* GetTransform() const override { return _object->GetTransform(); }
    void OnPickUp() override {}
    void Destroy() override {}

private:
    CollectableItemType _type;
    float _height;
    glm::vec3 _future{0.0f};
    Engine::SceneObject* _object;
};

// A storage that is never blocked and holds plain pointers to items it does not own. Only its
// type, its capacity and the required kinds differ between tests; positions and the parent
// transform are left neutral because no test looks at where a station keeps its items.
class TestStation : public IStorage {
public:
    // The default of 100 is far above the number of items a test moves, so a station's own
    // capacity does not end an exchange.
    explicit TestStation(StorageType type, int capacity = 100) : _type(type), _capacity(capacity) {}
    StorageType Type() const override { return _type; }
    const std::vector<CollectableItemType>& RequireItemTypes() const override { return Required; }
    bool BlockStorage() const override { return false; }
    void SetBlockStorage(bool) override {}
    int Capacity() const override { return _capacity; }
    ItemList& Items() override { return _items; }
    void SetItems(ItemList items) override { _items = std::move(items); }
    bool IsEmpty() const override { return _items.empty(); }
    bool IsFull() const override { return static_cast<int>(_items.size()) >= _capacity; }
    Engine::Transform* ParentTransform() const override { return nullptr; }
    glm::vec3 NextItemPosition(const ICollectableItem&) override { return glm::vec3(0.0f); }
    void AddItem(ICollectableItem* item) override { _items.push_back(item); }
    void RemoveItem(ICollectableItem* item) override { _items.remove(item); }

    // Public so that a test can set the kinds directly. The order matters: it is the order in
    // which the player hands items over.
    std::vector<CollectableItemType> Required;

private:
    StorageType _type;
    int _capacity;
    ItemList _items;
};

// The link from a trigger collider to its storage. The pointer may be null, which is how a test
// shows a station whose storage has ended while its trigger is still there.
class TestStorageView : public Engine::Behaviour, public IStorageView {
public:
    IStorage* Storage() const override { return _storage; }
    void SetStorage(IStorage* storage) override { _storage = storage; }

private:
    IStorage* _storage = nullptr;
};

// Spawns a real player on the test balance and keeps direct pointers to its stack, its collecting
// component and the view part that raises the storage events. Tests invoke those events themselves
// instead of walking the player into a trigger.
class CarriedStackTest : public ::testing::Test {
protected:
    // The world takes the balance before the body runs, so the player spawns with the values
    // above. A constructor cannot use fatal assertions, so the first test checks the three
    // pointers; the cast gives null if the view part has another type.
    CarriedStackTest() : _world(CARRY_BALANCE) {
        _game = Models::Add<GameModel>();
        _player = _game->PlayerContainer()->SpawnPlayer();
        _stack = _player->GetComponent<StorageComponent>();
        _collect = _player->GetComponent<CollectComponent>();
        _part = dynamic_cast<UnitCollectComponentView*>(
            _player->View()->FindViewComponent(UnitComponentType::CollectComponent));
    }

    // The view and the collider sit on the same object, so the storage can be reached from the
    // collider that the enter and exit events carry. The storage is held by pointer and must
    // outlive its use by the station.
    Engine::Collider& MakeStation(IStorage& storage) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Station");
        object->SetLayer(GameLayers::STORAGE_LAYER);
        // Far from the player: the test says when the player enters and leaves.
        object->GetTransform()->SetPosition(glm::vec3(100.0f, 0.0f, 100.0f));
        object->AddComponent<TestStorageView>()->SetStorage(&storage);
        return *object->AddComponent<Engine::BoxCollider>();
    }

    // The fixture owns the item through a unique_ptr, so the reference stays valid when the list
    // grows; stacks and stations only borrow it.
    TestItem& Item(CollectableItemType type, float height = 0.5f) {
        _items.push_back(std::make_unique<TestItem>(type, height));
        return *_items.back();
    }

    void Fill(TestStation& station, int count, CollectableItemType type = CollectableItemType::Fish) {
        for (int i = 0; i < count; ++i) {
            station.AddItem(&Item(type));
        }
    }

    // Turns seconds into frames at 60 per second, with the half added to round to the nearest:
    // 0.25 s gives 15 frames, 0.1 s gives 6.
    static void Seconds(float seconds) { UnitsWorld::Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

    UnitsWorld _world;
    std::shared_ptr<GameModel> _game;
    std::shared_ptr<UnitModel> _player;
    StorageComponent* _stack = nullptr;
    CollectComponent* _collect = nullptr;
    UnitCollectComponentView* _part = nullptr;
    std::vector<std::unique_ptr<TestItem>> _items;
};

// Four items against a capacity of 3 tell a test for "at least" from a test for "exactly": only
// the first calls this stack full.
TEST_F(CarriedStackTest, ThePlayerGetsAStackWithItsCapacity) {
    ASSERT_NE(_stack, nullptr);
    ASSERT_NE(_collect, nullptr);
    ASSERT_NE(_part, nullptr);
    EXPECT_TRUE(_collect->IsOpen());
    EXPECT_EQ(_stack->Capacity(), 3);
    // A stack over its capacity (a lowered capacity, a loaded list) is full, not open for one more.
    _stack->SetItems({&Item(CollectableItemType::Fish), &Item(CollectableItemType::Fish),
                      &Item(CollectableItemType::Fish), &Item(CollectableItemType::Fish)});
    EXPECT_TRUE(_stack->IsFull());
}

// Three items of height 0.5 stand at 0, 0.5 and 1.0. Without the middle one, the top item drops
// from 1.0 to 0.5; without the bottom one, both others drop by 0.5; without the top one, nothing
// moves. So each case ends with the same heights.
TEST_F(CarriedStackTest, ItemsAboveARemovedOneMoveDown) {
    struct Case {
        int Removed;
        std::vector<float> Heights;  // of the items left, bottom first
    };
    for (const Case& entry : {Case{1, {0.0f, 0.5f}}, Case{0, {0.0f, 0.5f}}, Case{2, {0.0f, 0.5f}}}) {
        SCOPED_TRACE(entry.Removed);
        std::vector<TestItem*> added;
        for (int i = 0; i < 3; ++i) {
            TestItem& item = Item(CollectableItemType::Fish);
            // The position is asked for before the item is added, so it is the top of the items
            // already there: 0 for the first, 0.5 for the second.
            item.GetTransform()->SetLocalPosition(_stack->NextItemPosition(item));
            _stack->AddItem(&item);
            added.push_back(&item);
        }
        _stack->RemoveItem(added[static_cast<size_t>(entry.Removed)]);
        std::vector<float> heights;
        for (const ICollectableItem* item : _stack->Items()) {
            heights.push_back(item->GetTransform()->LocalPosition().y);
        }
        EXPECT_EQ(heights, entry.Heights);
        // Empties the stack for the next case, which would otherwise start on the two items left
        // over.
        _stack->SetItems({});
    }
}

// Six items against a capacity of 3 leave three in the station, so it is the full stack that stops
// the exchange and not an empty source.
TEST_F(CarriedStackTest, TakesOneItemPerDelayUpToTheCapacityAndResumesAfterATake) {
    TestStation station(StorageType::Out);
    Fill(station, 6);
    Engine::Collider& trigger = MakeStation(station);
    _part->OnStorageEnter.Invoke(trigger);
    EXPECT_EQ(_stack->Items().size(), 1u) << "the first item moves at once";
    Seconds(0.25f);
    EXPECT_EQ(_stack->Items().size(), 2u);
    Seconds(1.0f);
    EXPECT_EQ(_stack->Items().size(), 3u) << "the capacity holds";
    EXPECT_EQ(station.Items().size(), 3u);
    // Makes room while the player still stands in the trigger. The exchange has to go on watching
    // a full stack, since no new enter event follows; the 0.1 s below is shorter than one delay.
    _stack->RemoveItem(_stack->Items().back());
    Seconds(0.1f);
    EXPECT_EQ(_stack->Items().size(), 3u) << "a free place is taken again";
    _part->OnStorageExit.Invoke(trigger);
    _stack->RemoveItem(_stack->Items().back());
    Seconds(0.5f);
    EXPECT_EQ(_stack->Items().size(), 2u) << "nothing moves once the trigger is left";
}

// Each enter moves one item at once, which makes two. One item in the station and one free place
// remain, so a loop left over from the first visit would have something to take.
TEST_F(CarriedStackTest, LeavingAndComingBackInsideTheDelayRunsOneLoop) {
    TestStation station(StorageType::Out);
    Fill(station, 3);
    Engine::Collider& trigger = MakeStation(station);
    _part->OnStorageEnter.Invoke(trigger);
    _part->OnStorageExit.Invoke(trigger);
    _part->OnStorageEnter.Invoke(trigger);
    EXPECT_EQ(_stack->Items().size(), 2u);
    // One loop takes its next item 0.2 s later; two loops would take both at once.
    UnitsWorld::Run(2);
    EXPECT_EQ(_stack->Items().size(), 2u);
}

// The stack holds wood, fish and stone from the bottom up, but the station asks for fish first, so
// fish arrives before wood. Stone is not on its list and stays, although it was added last.
TEST_F(CarriedStackTest, PutsInTheRequiredKindsInTheirOrder) {
    TestStation station(StorageType::In);
    station.Required = {CollectableItemType::Fish, CollectableItemType::Wood};
    for (const CollectableItemType type :
         {CollectableItemType::Wood, CollectableItemType::Fish, CollectableItemType::Stone}) {
        _stack->AddItem(&Item(type));
    }
    Engine::Collider& trigger = MakeStation(station);
    _part->OnStorageEnter.Invoke(trigger);
    Seconds(1.0f);
    std::vector<CollectableItemType> received;
    for (const ICollectableItem* item : station.Items()) {
        received.push_back(item->Type());
    }
    EXPECT_EQ(received,
              (std::vector<CollectableItemType>{CollectableItemType::Fish, CollectableItemType::Wood}));
    ASSERT_EQ(_stack->Items().size(), 1u) << "a kind the station does not take stays";
    EXPECT_EQ(_stack->Items().front()->Type(), CollectableItemType::Stone);
}

// Covers two ways an exchange can end without an exit event: the station's view stops offering its
// storage, or the player's component ends. The station still has items and the stack still has
// room both times, so only the ending can stop the transfer.
TEST_F(CarriedStackTest, TheExchangeEndsWithTheStationOrTheUnit) {
    TestStation station(StorageType::Out);
    Fill(station, 3);
    Engine::Collider& trigger = MakeStation(station);
    _part->OnStorageEnter.Invoke(trigger);
    // The station's component ends (a level change): its view no longer offers the storage.
    trigger.Owner()->GetComponent<TestStorageView>()->SetStorage(nullptr);
    Seconds(1.0f);
    EXPECT_EQ(_stack->Items().size(), 1u);
    EXPECT_EQ(_collect->ExternalStorage(), nullptr) << "a new exchange may start";

    trigger.Owner()->GetComponent<TestStorageView>()->SetStorage(&station);
    _part->OnStorageEnter.Invoke(trigger);
    EXPECT_EQ(_stack->Items().size(), 2u);
    // Ending the component must also take its handler off the enter event, which the count of 0
    // below shows; otherwise a later trigger would still reach it.
    _collect->End();
    Seconds(1.0f);
    EXPECT_EQ(_stack->Items().size(), 2u) << "an ended component runs no loop";
    EXPECT_EQ(_part->OnStorageEnter.Count(), 0);
}

}  // namespace
}  // namespace Game::Scripts
