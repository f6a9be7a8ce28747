/*
 * Checks how parked scene objects are stored and handed out again, and how new ones are copied
 * from templates when none fits. The fixture points the resource root at a test folder and loads
 * the template registry from it; tests then push loose objects or pre-spawn copies and watch what
 * Pop returns. Parked objects of one type behave as a stack. Pool, registry, template cache and
 * resource root are shared by the whole process, so the fixture sets them afresh for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "framework/pooling/IPoolable.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"

namespace PoolTestTypes {

class PoolItem : public GeneralTools::Pooling::BaseBehaviour {
public:
    // Tells the test templates apart: 1 is wood, 2 is stone and 3 belongs to the SpecialItem
    // template.
    int Kind = 0;
    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(PoolItem, Kind)}; }
};

class SpecialItem : public PoolItem {};

class PoolableItem : public GeneralTools::Pooling::BaseBehaviour, public GeneralTools::Pooling::IPoolable {
public:
    // Counts the pool's calls, so that a test can see one push give exactly one notice.
    int Parked = 0;
    void OnPushedBackToPool() override { ++Parked; }
};

}  // namespace PoolTestTypes

FRONTIER_REGISTER_COMPONENT(PoolTestTypes::PoolItem)
FRONTIER_REGISTER_COMPONENT(PoolTestTypes::SpecialItem)
FRONTIER_REGISTER_COMPONENT(PoolTestTypes::PoolableItem)

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SceneObject;
using GeneralTools::Pooling::Pool;
using GeneralTools::Pooling::TemplatePredicate;
using GeneralTools::Pooling::TemplateRegistry;
using PoolTestTypes::PoolableItem;
using PoolTestTypes::PoolItem;
using PoolTestTypes::SpecialItem;

// Serves template lookups as well as Pop, where it also picks among the parked objects.
const TemplatePredicate<PoolItem> IS_STONE = [](PoolItem& item) { return item.Kind == 2; };

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { UseAssets("pool"); }
    // Puts the root back to the normal asset folder, so tests that run later in the same process
    // do not read the pool test data.
    void TearDown() override {
        Engine::EngineLoop::Reset();
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    }

    // Pool, registry and cached templates are cleared before the root changes, since their content
    // stems from the previous folder; Init comes last because it loads from the new root. SetUp
    // runs this first, and a test may call it again to switch folders.
    static void UseAssets(const std::string& folder) {
        Pool::Reset();
        TemplateRegistry::Reset();
        Engine::Templates::Reset();
        Engine::Resources::SetRoot(std::string(FRONTIER_SOURCE_DIR "/tests/data/") + folder);
        TemplateRegistry::Init();
    }

    // A fresh object with a PoolItem that is not a template copy.
    static PoolItem* LooseItem(const std::string& name, int kind) {
        auto* item = SceneObject::Create(name)->AddComponent<PoolItem>();
        item->Kind = kind;
        return item;
    }
};

TEST_F(PoolTest, RegistryFindsTemplatesByExactTypeInListOrder) {
    const auto items = TemplateRegistry::LoadAllTemplates<PoolItem>();
    ASSERT_EQ(items.size(), 2u) << "the derived SpecialItem template must not count as a PoolItem";
    EXPECT_EQ(items[0]->Kind, 1);
    EXPECT_EQ(items[1]->Kind, 2);
    EXPECT_EQ(TemplateRegistry::LoadTemplate<PoolItem>()->Kind, 1) << "without a predicate: the first listed";
    EXPECT_EQ(TemplateRegistry::LoadTemplate<PoolItem>(IS_STONE)->Kind, 2);
    EXPECT_EQ(TemplateRegistry::LoadTemplate<SpecialItem>()->Kind, 3);
    EXPECT_TRUE(TemplateRegistry::HasTemplate<PoolItem>(IS_STONE));
    EXPECT_FALSE(TemplateRegistry::HasTemplate<PoolItem>([](PoolItem& item) { return item.Kind == 9; }));
    // The type must match exactly, so asking for the base class of these components finds nothing.
    EXPECT_EQ(TemplateRegistry::LoadTemplate<GeneralTools::Pooling::BaseBehaviour>(), nullptr);
    EXPECT_TRUE(TemplateRegistry::Instance()->IsValid());
    EXPECT_EQ(TemplateRegistry::Instance()->_templatesPaths, std::vector<std::string>{"Pool"});
}

TEST_F(PoolTest, RegistryWithoutAssetFindsNothingAndStaysUninitialised) {
    // Capturing starts before the folder changes, so that messages logged while loading are
    // counted too.
    LogCapture capture;
    UseAssets("missing-folder");
    EXPECT_EQ(TemplateRegistry::Instance(), nullptr);
    EXPECT_EQ(TemplateRegistry::CopyTemplate<PoolItem>(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    // Only the root changes here, with no reset and no Init: Instance itself has to retry the
    // load.
    Engine::Resources::SetRoot(FRONTIER_SOURCE_DIR "/tests/data/pool");
    EXPECT_NE(TemplateRegistry::Instance(), nullptr) << "a later call tries again";
}

TEST_F(PoolTest, RegistryReportsAndDropsEmptyEntries) {
    LogCapture capture;
    UseAssets("broken_prefabs");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Prefabs asset has null entries"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Template Missing/Nothing.json not found"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Prefabs.json: template Pool/Wood has no root component of type "
                                 "PoolTestTypes::SpecialItem"));
    // No usable template is left after the three reports, yet an empty registry counts as valid.
    EXPECT_TRUE(TemplateRegistry::Instance()->_templates.empty());
    EXPECT_TRUE(TemplateRegistry::Instance()->IsValid());

    // Put in by hand, past the filtering done on load, to give IsValid a null entry to find.
    TemplateRegistry::Instance()->_templates.emplace_back(nullptr);
    std::vector<std::string> errors;
    EXPECT_FALSE(TemplateRegistry::Instance()->IsValid(errors));
    EXPECT_EQ(errors, std::vector<std::string>{"Missing prefab!"});
}

TEST_F(PoolTest, CopyTemplateKeepsTemplatePlacementUnderParent) {
    SceneObject* parent = SceneObject::Create("Parent");
    PoolItem* copy = TemplateRegistry::CopyTemplate<PoolItem>(parent->GetTransform(), "Copy", false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Owner()->Path(), "Parent/Copy");
    EXPECT_FALSE(copy->Owner()->ActiveSelf());
    // Placement comes from the template, not from the parent or from defaults: (0, 1, 0) and scale
    // 2 are the wood template's own values.
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(copy->GetTransform()->LocalScale(), glm::vec3(2));
    EXPECT_FALSE(copy->Owner()->IsAsset());

    PoolItem* top = TemplateRegistry::CopyTemplate<PoolItem>(IS_STONE);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Owner()->Path(), "Stone") << "a template's own parent is the top level";
    EXPECT_TRUE(top->Owner()->ActiveInHierarchy());
}

TEST_F(PoolTest, PopHandsOutMostRecentlyParkedFirstThenCopies) {
    Pool::Init();
    PoolItem* a = LooseItem("A", 1);
    PoolItem* b = LooseItem("B", 1);
    Pool::PushToPool(a);
    Pool::PushToPool(b);
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 2);
    // Init was called first, so the container for this type lies under ~Pool.
    EXPECT_EQ(b->Owner()->Path(), "~Pool/PoolItem/B");
    EXPECT_FALSE(b->Owner()->ActiveSelf());

    EXPECT_EQ(Pool::Pop<PoolItem>(), b);
    EXPECT_EQ(Pool::Pop<PoolItem>(), a);
    // Both parked items are out, so this one has to be made new.
    PoolItem* fresh = Pool::Pop<PoolItem>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh->Kind, 1) << "a copy of the first registered template";
    EXPECT_EQ(fresh->GetTransform()->LocalPosition(), glm::vec3(0, 1, 0))
        << "new copies keep their placement";
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 0);
}

TEST_F(PoolTest, PopWithPredicateSearchesFromTheTopThenCopiesAMatchingTemplate) {
    Pool::Spawn<PoolItem>(1);  // the entry's source is now the wood template
    PoolItem* stone1 = LooseItem("Stone1", 2);
    PoolItem* wood = LooseItem("Wood", 1);
    PoolItem* stone2 = LooseItem("Stone2", 2);
    Pool::PushToPool(stone1);
    Pool::PushToPool(stone2);
    Pool::PushToPool(wood);

    // The stack is now, from the bottom, the spawned wood, Stone1, Stone2 and Wood. The search
    // passes over Wood at the top and takes Stone2, then Stone1; the two wood items stay parked,
    // which gives the count of 2 below.
    EXPECT_EQ(Pool::Pop<PoolItem>(nullptr, true, true, IS_STONE), stone2);
    EXPECT_EQ(Pool::Pop<PoolItem>(nullptr, true, true, IS_STONE), stone1);
    PoolItem* copy = Pool::Pop<PoolItem>(nullptr, true, true, IS_STONE);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Kind, 2) << "the registered stone template, not the entry's wood source";
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 2);
    // Neither a parked item nor a template has kind 9, so Pop gives null instead of an item that
    // does not match.
    EXPECT_EQ(Pool::Pop<PoolItem>(nullptr, true, true, [](PoolItem& item) { return item.Kind == 9; }),
              nullptr);
}

TEST_F(PoolTest, EmptyEntryCopiesItsLastSpawnSource) {
    Pool::Spawn<PoolItem>(1, IS_STONE);
    Pool::Spawn<PoolItem>(1);
    ASSERT_EQ(Pool::GetPoolCount<PoolItem>(), 2);
    // These two pops empty the entry, so that the next one has to copy.
    Pool::Pop<PoolItem>();
    Pool::Pop<PoolItem>();
    EXPECT_EQ(Pool::Pop<PoolItem>()->Kind, 1) << "the last pre-spawn (wood) is the source";

    // A loose object can serve as the source as well. Three pops drain the entry and the fourth is
    // copied from the same source, so kind 7, which no template has, shows up four times.
    Pool::Spawn<PoolItem>(LooseItem("Custom", 7), 3);
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Pool::Pop<PoolItem>()->Kind, 7);
    }
}

// A pre-spawn that finds no matching template logs an error and parks nothing, although two copies
// were asked for.
TEST_F(PoolTest, SpawnWithoutTemplateReportsIt) {
    LogCapture capture;
    Pool::Spawn<PoolItem>(2, [](PoolItem& item) { return item.Kind == 9; });
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "There is no prefab of type PoolTestTypes::PoolItem"));
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 0);
}

// However an object is obtained, it comes out active only when asked, at local position zero, and at scale
// one only when asked.
struct PopCase {
    // Also becomes the suffix of the generated test name, so it has to be unique and free of
    // spaces.
    const char* Name;
    bool FromParked;
    bool Activate;
    bool ResetScale;
};

// Inherits PoolTest for its asset set-up and tear-down, which run anew for each row.
class PoolPopTest : public PoolTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(PoolPopTest, PlacesAndActivatesAsAsked) {
    const PopCase& row = GetParam();
    Pool::Init();
    SceneObject* parent = SceneObject::Create("Parent");
    if (row.FromParked) {
        PoolItem* parked = LooseItem("Parked", 1);
        // Position and scale differ from the defaults, so that a reset position and a kept scale
        // of 3 can be told apart.
        parked->GetTransform()->SetLocalPosition({5, 5, 5});
        parked->GetTransform()->SetLocalScale(glm::vec3(3));
        Pool::PushToPool(parked);
    }
    PoolItem* item = Pool::Pop<PoolItem>(parent->GetTransform(), row.Activate, row.ResetScale);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(item->Owner()->ActiveSelf(), row.Activate);
    // Checked for parked objects alone: a fresh copy keeps its template's placement, such as (0,
    // 1, 0).
    if (row.FromParked) {
        EXPECT_EQ(item->GetTransform()->LocalPosition(), glm::vec3(0));
        EXPECT_EQ(item->GetTransform()->LocalScale(), glm::vec3(row.ResetScale ? 1.0f : 3.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolPopTest,
                         ::testing::Values(PopCase{"ParkedActive", true, true, true},
                                           PopCase{"ParkedInactiveKeepScale", true, false, false},
                                           PopCase{"CopyActive", false, true, true},
                                           PopCase{"CopyInactive", false, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PoolTest, EntryMadeBeforeInitStaysAtTopLevelAndHidesItsItems) {
    PoolItem* item = LooseItem("Item", 1);
    // Init has not run yet, so this push creates the container at the top level, and the Init that
    // follows does not move it.
    Pool::PushToPool(item);
    Pool::Init();
    EXPECT_EQ(item->Owner()->Path(), "PoolItem/Item");
    EXPECT_FALSE(item->Owner()->ActiveInHierarchy());
    // Later pushes go into the same old container, which then holds both items.
    Pool::PushToPool(LooseItem("Later", 1));
    EXPECT_EQ(Engine::Scene::Active().Find("PoolItem")->Children().size(), 2u);
}

TEST_F(PoolTest, PushingAnObjectTwiceParksItOnce) {
    Pool::Init();
    PoolItem* item = LooseItem("Item", 1);
    LogCapture capture;
    Pool::PushToPool(item);
    // The second push is refused with an error. Were it accepted, the stack would hold the object
    // twice and two callers could get the same one.
    Pool::PushToPool(item);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 1);
    PoolItem* first = Pool::Pop<PoolItem>();
    PoolItem* second = Pool::Pop<PoolItem>();
    EXPECT_EQ(first, item);
    EXPECT_NE(second, item) << "one object must not be handed out twice";

    // The object is no longer parked, so this push counts as a first one and not as a repeat.
    Pool::PushToPool(first);
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 1) << "an object popped again may be parked again";
}

TEST_F(PoolTest, PushReportsMissingObjectsAndTellsPoolables) {
    LogCapture capture;
    Pool::PushToPool<PoolItem>(nullptr);
    PoolItem* gone = LooseItem("Gone", 1);
    // The pointer passed next is not null, but its object is gone, and the pool has to refuse it
    // just like null.
    Engine::Scene::DestroyImmediate(gone->Owner());
    Pool::PushToPool(gone);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Trying to push null obj"));
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 0);

    auto* poolable = SceneObject::Create("P")->AddComponent<PoolableItem>();
    Pool::PushToPool(poolable);
    EXPECT_EQ(poolable->Parked, 1);
}

TEST_F(PoolTest, PushAllParksInOrderAndEmptiesTheList) {
    std::vector<PoolItem*> list{LooseItem("A", 1), LooseItem("B", 1)};
    // Kept aside because the call empties the list. B is last in the list, so it ends on top of
    // the stack and comes out first.
    PoolItem* b = list[1];
    Pool::PushAllToPoolAndClear(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Pool::GetPoolCount<PoolItem>(), 2);
    EXPECT_EQ(Pool::Pop<PoolItem>(), b);
}

}  // namespace
