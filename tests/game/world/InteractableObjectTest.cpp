/*
 * Runs interactable objects through their life: opening on a trigger, paying resources for tool
 * hits, being used up and coming back after a cooldown. A test first writes a balance record for a
 * type, then places a view, from which the container makes the model; Step then drives the engine
 * and the container together. Results are read from the model, its view and the fake services,
 * which hold the stock, popups, tool levels and player state. Fishing spots take the same path,
 * but react to a player standing still instead of to hits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/enums/GameEvents.h"
#include "game/world/FishingComponent.h"
#include "game/world/InteractableObjectContainer.h"
#include "game/world/MinedSourceComponent.h"
#include "tests/game/core/FakeGameServices.h"

namespace Game::Scripts {
namespace {

using GeneralTools::AppEvent;
using GeneralTools::AppEventsProvider;
using Testing::FakeGameServices;

// A view that counts how often its object opened.
class CountingObjectView : public BaseInteractableObject {
public:
    // Replaces the base behaviour with a count, so a second opening shows up, which the model's
    // IsOpened flag alone could not tell from the first.
    void Open() override { ++Opens; }
    int Opens = 0;
};

// Gives each test fresh services, an empty list of records and its own container. Records have to
// be in place before an object is, because a view whose type has no record is reported as an error
// and opens at once.
class ObjectsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLoop::Reset();
        _services = std::make_shared<FakeGameServices>();
        GameServices::Install(_services);
        _balance = GameBalance::Instance();
        ASSERT_NE(_balance, nullptr);
        // The balance is reached through a shared instance, so records left by an earlier test
        // would otherwise still be found.
        _balance->InteractableObjectDatas.clear();
        _container = std::make_shared<InteractableObjectContainer>();
    }

    void TearDown() override {
        // The models are ended before the engine is reset, so that they stop listening to events
        // while the world they belong to still exists.
        _container->DestroyAll();
        _container.reset();
        Engine::EngineLoop::Reset();
    }

    // Adds a record with defaults that tests rely on: 10 health, 10 resources and a cooldown of 3
    // s. The result refers to the stored record, so a test changes single values through it, and
    // does so before it calls Place.
    InteractableObjectData& Record(InteractableObjectType type,
                                   InteractTrigger trigger = InteractTrigger::TileOpen) {
        InteractableObjectData data;
        data.Type = type;
        data.OpenEvent = trigger;
        data.Health = 10;
        data.ResourceAmount = 10;
        data.Cooldown = 3;
        _balance->InteractableObjectDatas.push_back(data);
        return _balance->InteractableObjectDatas.back();
    }

    // The object of the template, placed at the origin, after its tile opened.
    InteractableObjectModel& Place(const std::string& templateName) {
        Engine::SceneObject* object = Engine::Templates::Instantiate(templateName, nullptr);
        // A fatal assertion needs a function that returns nothing, so a missing template is only
        // noted here, with its name.
        EXPECT_NE(object, nullptr) << templateName;
        return Place(object->GetComponent<BaseInteractableObject>());
    }

    // The container appends models in the order of the views, so the last one belongs to the view
    // just given.
    InteractableObjectModel& Place(BaseInteractableObject* view) {
        _container->InitViews({view});
        return *_container->Objects().back();
    }

    // Engine frames and the container's update, as the game's frame loop runs them.
    void Step(float seconds, float frame = 0.1f) {
        // The small rest absorbs rounding from the repeated subtraction, so 1.9 s in frames of 0.1
        // s makes 19 frames and not 20. Frames are never shortened: 0.25 s at 0.1 s would run
        // three full ones.
        for (float left = seconds; left > 1e-4f; left -= frame) {
            Engine::EngineLoop::Frame(frame);
            _container->Update(frame);
        }
    }

    // The day number travels with the event; a record for a concrete night is compared with it.
    static void PostNight(int day) {
        AppEventsProvider::TriggerEvent(AppEvent(GameEvents::StartNight), {day});
    }

    std::shared_ptr<FakeGameServices> _services;
    GameBalance* _balance = nullptr;
    std::shared_ptr<InteractableObjectContainer> _container;
};

// ---- Opening triggers ----

struct OpenRow {
    std::string Name;
    InteractTrigger Trigger;
    int NightIndex;
    // Opens counted right after placing, before any event: 1 for the triggers that open with the
    // tile, 0 for those that wait.
    int OpensAtStart;
    // Opens counted after the first, second and third nightfall (day counts 1, 2, 3).
    std::vector<int> OpensAfterNights;
};

// Takes the parameter through WithParamInterface, because the fixture already derives from Test
// and TestWithParam would bring in a second Test base.
class OpenTriggerTest : public ObjectsFixture, public ::testing::WithParamInterface<OpenRow> {};

// Posts three nights, each followed by a day. ConcreteNight with index 2 therefore counts 0, 1, 1:
// it opens on the second night and not again on the third, while EveryNight goes on to 1, 2, 3.
TEST_P(OpenTriggerTest, OpensAsItsRecordSays) {
    const OpenRow& row = GetParam();
    Record(InteractableObjectType::None, row.Trigger).NightIndex = row.NightIndex;
    auto* view = Engine::SceneObject::Create("Object")->AddComponent<CountingObjectView>();
    InteractableObjectModel& model = Place(view);
    EXPECT_EQ(view->Opens, row.OpensAtStart);
    for (size_t night = 0; night < row.OpensAfterNights.size(); ++night) {
        PostNight(static_cast<int>(night) + 1);
        // A day event follows each night, so the three day rows, which expect no opening at all,
        // are tested against a real day event and not just its absence.
        AppEventsProvider::TriggerEvent(AppEvent(GameEvents::StartDay), {});
        EXPECT_EQ(view->Opens, row.OpensAfterNights[night]) << "after night " << night + 1;
    }
    // The flag has to agree with the count: set after one or more openings, clear if the trigger
    // never came.
    EXPECT_EQ(model.IsOpened, view->Opens > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, OpenTriggerTest,
    ::testing::Values(OpenRow{"None", InteractTrigger::None, 0, 1, {1, 1, 1}},
                      OpenRow{"TileOpen", InteractTrigger::TileOpen, 0, 1, {1, 1, 1}},
                      OpenRow{"FirstNight", InteractTrigger::FirstNight, 0, 0, {1, 1, 1}},
                      OpenRow{"EveryNight", InteractTrigger::EveryNight, 0, 0, {1, 2, 3}},
                      OpenRow{"ConcreteNight", InteractTrigger::ConcreteNight, 2, 0, {0, 1, 1}},
                      OpenRow{"ConcreteNightNeverReached", InteractTrigger::ConcreteNight, 7, 0, {0, 0, 0}},
                      OpenRow{"FirstDay", InteractTrigger::FirstDay, 0, 0, {0, 0, 0}},
                      OpenRow{"ConcreteDay", InteractTrigger::ConcreteDay, 1, 0, {0, 0, 0}},
                      OpenRow{"EveryDay", InteractTrigger::EveryDay, 0, 0, {0, 0, 0}}),
    [](const auto& info) { return info.param.Name; });

// The two steps bracket the delay of 2 s: still closed after 1.9 s, open once after 2.1 s.
TEST_F(ObjectsFixture, DelayedObjectOpensAfterItsDelay) {
    Record(InteractableObjectType::None, InteractTrigger::Delay).Delay = 2;
    auto* view = Engine::SceneObject::Create("Object")->AddComponent<CountingObjectView>();
    Place(view);
    Step(1.9f);
    EXPECT_EQ(view->Opens, 0);
    Step(0.2f);
    EXPECT_EQ(view->Opens, 1);
}

// The view outlives its model here, so an event subscription left behind would show as an opening.
// TearDown calls DestroyAll a second time, which therefore has to cope with a container that is
// already empty.
TEST_F(ObjectsFixture, DisposedObjectNoLongerHearsTheNight) {
    Record(InteractableObjectType::None, InteractTrigger::EveryNight);
    auto* view = Engine::SceneObject::Create("Object")->AddComponent<CountingObjectView>();
    Place(view);
    _container->DestroyAll();
    PostNight(1);
    EXPECT_EQ(view->Opens, 0);
}

TEST_F(ObjectsFixture, TypeWithoutRecordIsReportedAndOpens) {
    auto* view = Engine::SceneObject::Create("Object")->AddComponent<CountingObjectView>();
    // The capture has to exist before the object is placed, since the error is logged during
    // placing.
    Engine::LogCapture log;
    InteractableObjectModel& model = Place(view);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find Data for None"));
    EXPECT_EQ(model.Data(), nullptr);
    EXPECT_TRUE(model.IsOpened);
}

// An id is the view's index within one InitViews call, so it starts at 0 again for each tile. Ids
// are not unique in the container, and one alone does not identify an object.
TEST_F(ObjectsFixture, IdsFollowTheViewsOfEachTile) {
    Record(InteractableObjectType::None);
    for (int tile = 0; tile < 2; ++tile) {
        std::vector<BaseInteractableObject*> views;
        for (int i = 0; i < 3; ++i) {
            views.push_back(Engine::SceneObject::Create("Object")->AddComponent<CountingObjectView>());
        }
        _container->InitViews(views);
    }
    std::vector<int> ids;
    for (const auto& model : _container->Objects()) {
        ids.push_back(model->Id());
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

// ---- Trees, stones and iron: yields, depletion and regrowth ----

struct YieldRow {
    std::string Name;
    std::string Template;
    InteractableObjectType Type;
    MiningToolType Tool;
    GameParamType LevelParam;
    int Level;
    int Health;
    int ResourceAmount;
    GameParamType Resource;
    // Health left after each hit. A list that ends above 0 describes a source that is not used up,
    // and the checks for a used-up one are then skipped.
    std::vector<int> HealthAfterHits;
    std::vector<int> YieldPerHit;
};

class YieldTest : public ObjectsFixture, public ::testing::WithParamInterface<YieldRow> {};

// A hit takes as much health as the tool's level and pays the amount per health point times that
// level, rounded. The pay is not cut down on the last hit: the tree goes 10, 7, 4, 1, 0 and pays 3
// each time, 12 in all from an amount of 10.
TEST_P(YieldTest, EveryHitPaysItsShareAtOnceAndTheLastEndsTheSource) {
    const YieldRow& row = GetParam();
    InteractableObjectData& data = Record(row.Type);
    data.Health = row.Health;
    data.ResourceAmount = row.ResourceAmount;
    _services->Player->Tool = row.Tool;
    _services->Levels[row.LevelParam] = row.Level;
    InteractableObjectModel& model = Place(row.Template);
    Step(1.1f);  // the appearing
    BaseInteractableObject* view = model.View();
    // The reach zone and the collider are on only once the source has finished appearing, so the
    // hits below start from a source that can be reached.
    ASSERT_TRUE(view->GetInteractiveZone()->Owner()->ActiveSelf());
    ASSERT_TRUE(view->ObjectCollider()->Enabled());

    float stock = 0;
    for (size_t hit = 0; hit < row.HealthAfterHits.size(); ++hit) {
        model.OnToolHit(nullptr);
        stock += static_cast<float>(row.YieldPerHit[hit]);
        EXPECT_EQ(model.Health()->CurrentHealth(), row.HealthAfterHits[hit]) << "hit " << hit + 1;
        EXPECT_FLOAT_EQ(_services->Stock[row.Resource], stock) << "hit " << hit + 1;
    }
    // Each hit shows its own popup with its own amount, even an amount of 0, as the row with half
    // units expects.
    EXPECT_EQ(_services->Popups, row.YieldPerHit);
    if (row.HealthAfterHits.back() == 0) {
        EXPECT_FALSE(view->GetInteractiveZone()->Owner()->ActiveSelf());
        EXPECT_FALSE(view->ObjectCollider()->Enabled());
        // Using up the source has to start its cooldown, as nothing else in this test would bring
        // it back.
        EXPECT_EQ(model.Resource()->Cooldown()->GetState(), Progress::State::Active);
    }
}

// Halves round to the even number: 5 / 10 x 1 = 0.5 pays 0, while 5 / 10 x 3 = 1.5 pays 2. With no
// tool in hand, the weapon level counts: level 2 takes 2 of 4 health and pays 2. The fishing rod
// hits for 1 whatever the levels are, which the axe level of 5 in its row makes visible.
INSTANTIATE_TEST_SUITE_P(Sources, YieldTest,
                         ::testing::Values(YieldRow{"TreeAxeLevel3",
                                                    "Objects/SmallWood",
                                                    InteractableObjectType::SmallWood,
                                                    MiningToolType::Axe,
                                                    GameParamType::AxeUpgradeLevel,
                                                    3,
                                                    10,
                                                    10,
                                                    GameParamType::Wood,
                                                    {7, 4, 1, 0},
                                                    {3, 3, 3, 3}},
                                           YieldRow{"StonePickLevel3",
                                                    "Objects/SmallStone",
                                                    InteractableObjectType::SmallStone,
                                                    MiningToolType::Pick,
                                                    GameParamType::PickUpgradeLevel,
                                                    3,
                                                    10,
                                                    20,
                                                    GameParamType::Stone,
                                                    {7, 4, 1, 0},
                                                    {6, 6, 6, 6}},
                                           YieldRow{"HalfUnitRoundsToEvenZero",
                                                    "Objects/SmallIron",
                                                    InteractableObjectType::SmallIron,
                                                    MiningToolType::Pick,
                                                    GameParamType::PickUpgradeLevel,
                                                    1,
                                                    10,
                                                    5,
                                                    GameParamType::Iron,
                                                    {9, 8, 7},
                                                    {0, 0, 0}},
                                           YieldRow{"OneAndAHalfRoundsToTwo",
                                                    "Objects/BigIron",
                                                    InteractableObjectType::BigIron,
                                                    MiningToolType::Pick,
                                                    GameParamType::PickUpgradeLevel,
                                                    3,
                                                    10,
                                                    5,
                                                    GameParamType::Iron,
                                                    {7, 4, 1, 0},
                                                    {2, 2, 2, 2}},
                                           YieldRow{"GunHitsWithWeaponLevel",
                                                    "Objects/MiddleWood",
                                                    InteractableObjectType::MiddleWood,
                                                    MiningToolType::None,
                                                    GameParamType::WeaponUpgradeLevel,
                                                    2,
                                                    4,
                                                    4,
                                                    GameParamType::Wood,
                                                    {2, 0},
                                                    {2, 2}},
                                           YieldRow{"FishingRodHitsForOne",
                                                    "Objects/BigWood",
                                                    InteractableObjectType::BigWood,
                                                    MiningToolType::FishingRod,
                                                    GameParamType::AxeUpgradeLevel,
                                                    5,
                                                    2,
                                                    2,
                                                    GameParamType::Wood,
                                                    {1, 0},
                                                    {1, 1}}),
                         [](const auto& info) { return info.param.Name; });

// With 1 health and an amount of 10, the first hit pays all 10 and uses up the tree. The second
// must change neither the stock nor the popups, nor set the cooldown back; a restart would let
// steady hitting keep the tree from ever regrowing.
TEST_F(ObjectsFixture, HitOnUsedUpSourceNeitherPaysNorRestartsRegrowth) {
    Record(InteractableObjectType::SmallWood).Health = 1;
    InteractableObjectModel& model = Place("Objects/SmallWood");
    Step(1.1f);
    model.OnToolHit(nullptr);
    ASSERT_EQ(model.Health()->CurrentHealth(), 0);
    ASSERT_FLOAT_EQ(_services->Stock[GameParamType::Wood], 10);
    // Lets the cooldown run for a second first. Right after its start, a restarted cooldown would
    // have the same value as one left alone.
    Step(1.0f);
    const float regrowing = model.Resource()->Cooldown()->CurrentValue();
    ASSERT_GT(regrowing, 0.5f);

    // A contact that still reaches the used-up tree (a second one in the step that used it up).
    model.OnToolHit(nullptr);
    EXPECT_FLOAT_EQ(_services->Stock[GameParamType::Wood], 10);
    EXPECT_FLOAT_EQ(model.Resource()->Cooldown()->CurrentValue(), regrowing);
    EXPECT_EQ(_services->Popups.size(), 1u);
}

// Follows one full round: whole, used up, waiting, back at full health, and only then solid again
// once it has finished appearing.
TEST_F(ObjectsFixture, UsedUpSourceRegrowsAfterItsCooldown) {
    InteractableObjectData& data = Record(InteractableObjectType::MiddleStone);
    data.Health = 2;
    data.Cooldown = 3;
    InteractableObjectModel& model = Place("Objects/MiddleStone");
    Step(0.6f);
    // The static cast relies on the record's type: a stone has a mined source as its resource,
    // while a fishing spot has a different class.
    auto* source = static_cast<MinedSourceComponent*>(model.Resource());
    EXPECT_EQ(source->CurrentVisualState(), 2);
    // With no tool, the weapon level of 2 decides the damage, so one hit takes both health points.
    _services->Levels[GameParamType::WeaponUpgradeLevel] = 2;
    _services->Player->Tool = MiningToolType::None;
    model.OnToolHit(nullptr);
    EXPECT_EQ(source->CurrentVisualState(), 0);  // the rubble stays while it regrows

    // The cooldown of 3 s is bracketed: nothing has changed after 2.9 s, and health and look are
    // back after 3.1 s.
    Step(2.9f);
    EXPECT_EQ(model.Health()->CurrentHealth(), 0);
    Step(0.2f);
    EXPECT_EQ(model.Health()->CurrentHealth(), 2);
    EXPECT_EQ(source->CurrentVisualState(), 2);
    EXPECT_FALSE(model.View()->ObjectCollider()->Enabled());  // still appearing
    // Stones take 0.5 s to appear, so 0.6 s is enough for the collider and the reach zone to come
    // back on.
    Step(0.6f);
    EXPECT_TRUE(model.View()->ObjectCollider()->Enabled());
    EXPECT_TRUE(model.View()->GetInteractiveZone()->Owner()->ActiveSelf());
}

// Each kind of source appears and answers a hit in its own way: a tree grows in from nothing over 1 s and
// shakes its rotation; stones and iron jump on the spot for 0.5 s and punch their scale.
struct KindRow {
    std::string Name;
    std::string Template;
    InteractableObjectType Type;
    bool IsTree;
};

class SourceKindTest : public ObjectsFixture, public ::testing::WithParamInterface<KindRow> {};

// Each comparison with IsTree checks both sides at once: a tree has to show its own effect, and a
// deposit must not show it, and the other way round.
TEST_P(SourceKindTest, AppearsAndAnswersAHitInItsOwnWay) {
    const KindRow& row = GetParam();
    Record(row.Type);
    InteractableObjectModel& model = Place(row.Template);
    Engine::Transform* transform = model.View()->GetTransform();
    const float ground = transform->Position().y;
    const glm::quat pose = transform->LocalRotation();
    // The scale is read before any frame has run, so a tree must already be at zero when it is
    // placed, or it would flash at full size.
    EXPECT_EQ(transform->LocalScale(), row.IsTree ? glm::vec3(0.0f) : glm::vec3(1.0f));

    Step(0.05f, 0.05f);
    EXPECT_EQ(transform->Position().y > ground, !row.IsTree) << "a deposit jumps on the spot";
    // Now at 0.55 s, after the deposit's 0.5 s but before the tree's full second. The next step
    // reaches 1.05 s, when both have finished.
    Step(0.5f, 0.05f);
    EXPECT_EQ(model.View()->ObjectCollider()->Enabled(), !row.IsTree) << "a deposit is up after 0.5 s";
    Step(0.5f, 0.05f);
    ASSERT_TRUE(model.View()->ObjectCollider()->Enabled());
    EXPECT_NEAR(transform->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(transform->Position().y, ground, 1e-4f);

    // The feedback lasts 0.1 s: watch how far it turns and scales the source on the way.
    model.OnToolHit(nullptr);
    float turned = 0.0f;
    float scaled = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        Step(0.01f, 0.01f);
        // For unit quaternions the absolute dot product is 1 when both stand for the same
        // rotation, even with opposite signs, so the difference from 1 grows with the turn. The
        // largest value is kept, because the shake returns to the starting pose and its end alone
        // would show nothing.
        turned = std::max(turned, 1.0f - std::abs(glm::dot(transform->LocalRotation(), pose)));
        scaled = std::max(scaled, std::abs(transform->LocalScale().x - 1.0f));
    }
    EXPECT_EQ(turned > 1e-6f, row.IsTree) << "a tree shakes its rotation";
    EXPECT_EQ(scaled > 1e-3f, !row.IsTree) << "a deposit punches its scale";
    // Runs on past the end of the feedback, so that the pose compared below is the one at rest.
    Step(0.1f, 0.01f);
    EXPECT_NEAR(transform->LocalScale().x, 1.0f, 1e-4f) << "the feedback ends in the source's own pose";
    EXPECT_NEAR(std::abs(glm::dot(transform->LocalRotation(), pose)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SourceKindTest,
    ::testing::Values(KindRow{"Tree", "Objects/SmallWood", InteractableObjectType::SmallWood, true},
                      KindRow{"Stone", "Objects/SmallStone", InteractableObjectType::SmallStone, false},
                      KindRow{"Iron", "Objects/SmallIron", InteractableObjectType::SmallIron, false}),
    [](const auto& info) { return info.param.Name; });

// The object waits for the first night, so it is placed but not open. An empty stock says more
// than an amount of 0: nothing was paid in at all.
TEST_F(ObjectsFixture, HitBeforeOpeningIsNoHit) {
    Record(InteractableObjectType::SmallWood, InteractTrigger::FirstNight);
    InteractableObjectModel& model = Place("Objects/SmallWood");
    model.OnToolHit(nullptr);
    EXPECT_EQ(model.Health()->CurrentHealth(), 10);
    EXPECT_TRUE(_services->Stock.empty());
}

// The player keeps a list of the sources in reach. A used-up source has to take itself off it,
// since the player gets no exit event in this test and would otherwise go on working an empty
// tree.
TEST_F(ObjectsFixture, ReachZoneHandsTheSourceToThePlayerAndTakesItBackWhenUsedUp) {
    Record(InteractableObjectType::SmallWood).Health = 1;
    InteractableObjectModel& model = Place("Objects/SmallWood");
    Step(1.1f);
    model.View()->GetInteractiveZone()->OnEnter.Invoke(nullptr);
    ASSERT_EQ(_services->Player->InReach, std::vector<InteractableObjectModel*>{&model});
    model.OnToolHit(nullptr);
    EXPECT_TRUE(_services->Player->InReach.empty());
}

// The amount per health point would be 10 / 0 here, so such a source has to count as used up from
// the start: it shows its lowest state, and a hit neither pays nor shows a popup.
TEST_F(ObjectsFixture, RecordWithHealthZeroYieldsNothingAndDoesNotFail) {
    Record(InteractableObjectType::SmallStone).Health = 0;
    InteractableObjectModel& model = Place("Objects/SmallStone");
    Step(0.6f);
    EXPECT_EQ(static_cast<MinedSourceComponent*>(model.Resource())->CurrentVisualState(), 0);
    model.OnToolHit(nullptr);
    EXPECT_TRUE(_services->Stock.empty());
    EXPECT_TRUE(_services->Popups.empty());
}

TEST_F(ObjectsFixture, ViewWithoutVisualStatesStillYields) {
    Record(InteractableObjectType::SmallStone).Health = 2;
    auto* view = Engine::SceneObject::Create("Stone")->AddComponent<BaseInteractableObject>();
    // This view comes from no template, so its type is filled in through its serialized field; it
    // has to match the record added above.
    Engine::FromJson(Engine::Json{{"_objectType", 15}}, *view);
    Engine::LogCapture log;
    InteractableObjectModel& model = Place(view);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "SmallStone has no visual states to show"));
    Step(0.6f);
    model.OnToolHit(nullptr);
    // An index of -1 stands for no state to show. The source still pays: 10 / 2 x 1 = 5 for one
    // hit.
    EXPECT_EQ(static_cast<MinedSourceComponent*>(model.Resource())->CurrentVisualState(), -1);
    EXPECT_FLOAT_EQ(_services->Stock[GameParamType::Stone], 5);
}

// A health value, the full health and the number of visual states, with the index expected for
// them. Index 0 is the used-up look, the highest index the whole one.
struct StateRow {
    int Health;
    int FullHealth;
    int Count;
    int Index;
};

// The index is a static calculation, so these cases need no services, balance or container.
class VisualStateTest : public ::testing::TestWithParam<StateRow> {};

// The rows fit Health x Count / FullHealth, rounded and capped at Count - 1. With 9 and three
// states, 5 gives 1.67 and so state 2, 4 gives 1.33 and state 1, and 1 gives 0.33 and state 0. A
// full health of 0 gives 0 instead of a division, and no states give -1.
TEST_P(VisualStateTest, StateFollowsTheHealth) {
    const StateRow& row = GetParam();
    EXPECT_EQ(MinedSourceComponent::VisualStateIndex(row.Health, row.FullHealth, row.Count), row.Index);
}

// Three states over a full health of 9: the whole state down to 5, the middle one down to 2.
INSTANTIATE_TEST_SUITE_P(States, VisualStateTest,
                         ::testing::Values(StateRow{9, 9, 3, 2}, StateRow{5, 9, 3, 2}, StateRow{4, 9, 3, 1},
                                           StateRow{2, 9, 3, 1}, StateRow{1, 9, 3, 0}, StateRow{0, 9, 3, 0},
                                           StateRow{0, 0, 3, 0}, StateRow{5, 9, 0, -1},
                                           StateRow{3, 3, 1, 0}));

// ---- Fishing ----

class FishingTest : public ObjectsFixture {
protected:
    void SetUp() override {
        // Has to come first: it creates the balance and the container that Record and Place work
        // on.
        ObjectsFixture::SetUp();
        InteractableObjectData& data = Record(InteractableObjectType::Fish);
        data.Cooldown = 5;
        data.InteractableTool = MiningToolType::FishingRod;
        // The player's collider on the player layer, standing in the spot at the origin.
        _services->PlayerObject->SetLayer(6);
        // The collider is added before the spot is placed, so that the player is there from the
        // spot's first frame.
        _services->PlayerObject->AddComponent<Engine::SphereCollider>()->SetTrigger(true);
        _spot = &Place("Objects/Fish");
        _fishing = static_cast<FishingComponent*>(_spot->Resource());
    }

    // Looks for the cast among the animations the fake player was asked to play, so it stays true
    // after the cast for as long as that entry is there.
    bool Cast() const {
        const auto& animations = _services->Player->Animations;
        return std::find(animations.begin(), animations.end(), UnitAnimationType::FishAction) !=
               animations.end();
    }
    float Fish() { return _services->Stock[GameParamType::Fish]; }

    InteractableObjectModel* _spot = nullptr;
    FishingComponent* _fishing = nullptr;
};

// Walks through the whole round with times counted from the cast: the catch comes between 0.5 and
// 0.7 s, the spot vanishes between 1.1 and 1.3 s, and it returns after its cooldown of 5 s.
TEST_F(FishingTest, StandingStillCastsAfterTwoSecondsCatchesAndVanishes) {
    Step(0.1f);
    ASSERT_TRUE(_fishing->PlayerInZone());
    ASSERT_EQ(_services->Player->InReach, std::vector<InteractableObjectModel*>{_spot});
    // Two seconds of idle frames: the cast comes in the frame whose count runs below zero.
    int idleFrames = 1;
    // The limit of 30 frames makes a cast that never comes fail the checks below instead of
    // looping for ever.
    while (!Cast() && idleFrames < 30) {
        Step(0.1f);
        ++idleFrames;
    }
    // Two seconds at 0.1 s are 20 frames; up to two more are allowed, since the count has to pass
    // below zero and its rounding may cost a frame.
    EXPECT_GE(idleFrames, 20);
    EXPECT_LE(idleFrames, 22);
    EXPECT_FLOAT_EQ(_services->Player->LayerWeights[FishingComponent::FISHING_LAYER], 1.0f);
    // Casting takes the player out of the zone state, so standing on does not start a second count
    // during the catch.
    EXPECT_FALSE(_fishing->PlayerInZone());

    Step(0.5f);
    EXPECT_FLOAT_EQ(Fish(), 0);
    Step(0.2f);
    // The size of a catch varies from 1 to 3, so the test checks the range and keeps the real
    // amount for the comparison at the end.
    EXPECT_GE(Fish(), 1);
    EXPECT_LE(Fish(), 3);
    Step(0.4f);
    EXPECT_TRUE(_spot->View()->Owner()->ActiveSelf());
    Step(0.2f);
    EXPECT_FALSE(_spot->View()->Owner()->ActiveSelf());
    EXPECT_TRUE(_services->Player->InReach.empty());
    // The fishing layer goes back to weight 0 with the end of the round, or the player would keep
    // the fishing pose while walking.
    EXPECT_FLOAT_EQ(_services->Player->LayerWeights[FishingComponent::FISHING_LAYER], 0.0f);

    // Back after the cooldown, and the player still standing there is marked in again.
    const float caught = Fish();
    Step(5.1f);
    EXPECT_TRUE(_spot->View()->Owner()->ActiveSelf());
    Step(0.2f);
    EXPECT_TRUE(_fishing->PlayerInZone());
    // Being marked in again starts a new wait of two seconds. Only a fraction of a second has
    // passed, so the amount must not have grown.
    EXPECT_FLOAT_EQ(Fish(), caught);
}

// Ten rounds of 1.5 s standing add up to 15 s, but none reaches the two seconds alone. One moving
// frame has to set the wait back to its full length; if the idle time added up, the second round
// would already cast.
TEST_F(FishingTest, WalkingThroughNeverFishes) {
    for (int i = 0; i < 10; ++i) {
        _services->Player->PlayerState = UnitState::Idle;
        Step(1.5f);
        _services->Player->PlayerState = UnitState::Moving;
        Step(0.1f);
        EXPECT_FLOAT_EQ(_fishing->TimeOut(), FishingComponent::DELAY);
    }
    EXPECT_FALSE(Cast());
}

// A fishing spot has no health component, so the hit must do without one. The stock is checked for
// being empty, which holds only if the hit made no entry at all.
TEST_F(FishingTest, ToolHitsChangeNothing) {
    Step(0.1f);
    _spot->OnToolHit(nullptr);
    EXPECT_EQ(_spot->Health(), nullptr);
    EXPECT_TRUE(_services->Stock.empty());
}

}  // namespace
}  // namespace Game::Scripts
