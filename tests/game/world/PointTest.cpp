/*
 * Exercises stations from price calculation to the views that present them. The fixture binds
 * template views to models through a container; tests then raise the spend component's completion
 * event, or call BuildPoint, in place of a real payment, and look at the model, its view and the
 * static target list. Restart tests send the container through JSON and place the same ids again.
 * View tests spawn a view without a model, and the last group drives the step-by-step reveal of
 * hidden stations. Changes to the balance have to be made before a station is placed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/RefJson.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/combat/TargetContainer.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/PointPurchaseInfo.h"
#include "game/presentation/views/PointsOpenMap.h"
#include "game/presentation/views/points/ArmyPointView.h"
#include "game/presentation/views/points/NextLevelPointView.h"
#include "game/world/BasePointContainer.h"
#include "game/world/ResourceSpendComponent.h"
#include "tests/game/core/FakeGameServices.h"

namespace {

using namespace Game::Scripts;
using Testing::FakeGameServices;

// ---- Region price and percent damage ----

struct PriceRow {
    int Amount;
    int Region;
    int Expected;
};

// The product is cut, not rounded: 30 x 1.25 is 37.5 and gives 37. Region 4 has no entry in the
// progression and falls back to the plain price of 30, the same result as with no price settings
// at all.
TEST(PointPriceTest, TheRegionPriceIsTheConfigPriceTimesTheRegionsFactorTruncated) {
    BasePointConfig config;
    config.Type = PointType::Campfire;
    config.Price = {CostData{GameParamType::Wood, 30, 0}};
    PointPriceConfig prices;
    prices.PointType = PointType::Campfire;
    prices.LevelProgressionPrices = {{1, 1.0f}, {2, 1.5f}, {3, 1.25f}};
    const PriceRow rows[] = {{30, 1, 30}, {30, 2, 45}, {30, 3, 37}, {30, 4, 30}};
    for (const PriceRow& row : rows) {
        // The row's amount replaces the one set above, so the table alone decides the input.
        config.Price[0].Amount = row.Amount;
        const auto price = BasePointModel::RegionPrice(config, &prices, row.Region);
        ASSERT_EQ(price.size(), 1u);
        EXPECT_EQ(price[0].Amount, row.Expected) << "region " << row.Region;
        EXPECT_EQ(price[0].Resource, GameParamType::Wood);
    }
    EXPECT_EQ(BasePointModel::RegionPrice(config, nullptr, 2)[0].Amount, 30) << "no price settings: factor 1";
}

// The result is cut to whole points: 33% of 30 is 9.9 and gives 9, and 10% of 7 is 0.7 and gives
// 0. A small percentage of a low health therefore does no damage.
TEST(PointPriceTest, APercentDamageIsThatShareOfTheFullHealthTruncated) {
    struct Row {
        double Max;
        int Percent;
        int Expected;
    };
    const Row rows[] = {{120, 50, 60}, {30, 33, 9}, {40, 100, 40}, {7, 10, 0}, {40, 0, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(BasePointModel::PercentDamage(row.Max, row.Percent), row.Expected)
            << row.Percent << "% of " << row.Max;
    }
}

// ---- Stations from their templates ----

class PointFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop is reset before and after a test, so pending work and elapsed time from one
        // test do not reach the next.
        Engine::EngineLoop::Reset();
        _services = std::make_shared<FakeGameServices>();
        GameServices::Install(_services);
        ASSERT_NE(GameBalance::Instance(), nullptr);
        // The barracks takes its slot markers from the pool.
        GeneralTools::Pooling::TemplateRegistry::Init();
        GeneralTools::Pooling::Pool::Init();
        _container = std::make_shared<BasePointContainer>();
    }

    void TearDown() override {
        // Stations are unbuilt while their container and the engine loop are still there; the loop
        // is reset last.
        _container->UnbuildingAll();
        _container.reset();
        Engine::EngineLoop::Reset();
    }

    // The station of the template, with that id, bound by the container for the region.
    BasePointModel& Place(const std::string& type, int id = 1, int region = 1) {
        // The template's view decides the type, and back() takes the last station of that type.
        // That is the station just bound when the id is new or when it is the only one of its
        // type, so the restart tests keep one station per type.
        BasePointView* view = Spawn(type, id);
        _container->InitViews({view}, region);
        return *_container->GetPoints(view->Type()).back();
    }

    // Gives a view that no container knows and that has no model. Tests of the view alone use it
    // directly and must call steps such as Init themselves.
    static BasePointView* Spawn(const std::string& type, int id) {
        Engine::SceneObject* object = Engine::Templates::Instantiate("Points/" + type, nullptr);
        EXPECT_NE(object, nullptr) << type;
        auto* view = object->GetComponent<BasePointView>();
        // The map build sets the id; a test sets it the same way, through the view's fields.
        Engine::Json fields{{"_id", id}};
        Engine::FromJson(fields, *view);
        return view;
    }

    // Compares addresses, so another station with equal values does not count. It looks among the
    // building targets only.
    static bool Registered(const BasePointModel& point) {
        for (const auto& target : TargetContainer::GetTargetsByType(TargetType::Buildings)) {
            if (target.get() == &point) {
                return true;
            }
        }
        return false;
    }

    // Saves the container and loads it into a fresh one, as a restart does.
    void Restart() {
        // Saving comes first, since unbuilding takes the stations off their views. The static
        // target list is cleared so that a later Registered check can succeed only through the
        // restored station. References and pointers from before the call must not be used
        // afterwards; copy the numbers needed out of them first.
        const std::string saved = Engine::ToJsonText(*_container);
        _container->UnbuildingAll();
        TargetContainer::Clear();
        auto loaded = std::make_shared<BasePointContainer>();
        Engine::FromJsonText(saved, *loaded);
        _container = loaded;
    }

    std::shared_ptr<FakeGameServices> _services;
    std::shared_ptr<BasePointContainer> _container;
};

TEST_F(PointFixture, AnUnboughtCampfireAsksItsRegionPriceOnItsPurchasePadWithItsBodyHidden) {
    // Region 2 is given so that the label proves the factor was applied; in region 1 a forgotten
    // factor could go unseen.
    BasePointModel& campfire = Place("Campfire", 1, 2);
    BasePointView* view = campfire.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(campfire.Level(), 0);
    EXPECT_FALSE(campfire.Builded());
    EXPECT_FALSE(view->Body()->ActiveSelf());
    EXPECT_EQ(view->PurchaseZone()->Title(), "campfire<br>healing place");
    // 15 wood in the balance, x 1.25 in region 2: 18.
    EXPECT_EQ(view->PurchaseZone()->CostText(), "18<sprite name=Wood><br>");
    EXPECT_FALSE(view->Interactive()->Owner()->ActiveSelf()) << "the pad waits for the build";
    // The spend component has to exist before the build, because its completion is what builds the
    // station.
    EXPECT_NE(campfire.SpendComponent(), nullptr);
    EXPECT_FALSE(Registered(campfire));
}

// The player stands on a purchase pad to pay: its title stands above its cost, both above the pad once the
// labels are laid out, and both are hidden where the player stands in front of them, not drawn over it.
TEST_F(PointFixture, APurchasePadsTitleStandsAboveItsCostAboveThePadBehindThePlayer) {
    for (const char* type : {"Campfire", "Turret", "UpgradePlayer", "UpgradeTools", "BuyMobComponent"}) {
        BasePointView* view = Spawn(type, 1);
        ASSERT_NE(view, nullptr);
        PointPurchaseInfo* pad = view->PurchaseZone();
        ASSERT_NE(pad, nullptr) << type;
        // The layout pass sets the label positions, so it has to run before any height is read.
        Engine::UiSystem::UpdateLayout();
        // Heights are measured from the pad, so the result does not depend on where the template
        // puts it.
        const float padHeight = pad->GetTransform()->Position().y;
        float title = 0.0f;
        float cost = 0.0f;
        for (const Engine::Canvas* canvas : pad->Owner()->GetComponentsInChildren<Engine::Canvas>(true)) {
            EXPECT_TRUE(canvas->DepthTested()) << type << " " << canvas->Owner()->Name();
            // A canvas named Title gives the title's height and any other one the cost's, so with
            // a further canvas on the pad the last one visited would count as the cost.
            const float height = canvas->GetTransform()->Position().y - padHeight;
            (canvas->Owner()->Name() == "Title" ? title : cost) = height;
        }
        // Both heights start at 0, so a missing label fails too: without a cost 0 is not above
        // 0.5, and without a title 0 is not above the cost plus 0.4. A cost at 0.6 needs a title
        // above 1.0.
        EXPECT_GT(cost, 0.5f) << type << ": the cost clears the ground";
        EXPECT_GT(title, cost + 0.4f) << type << ": the title clears the cost";
    }
}

TEST_F(PointFixture, PayingTheCampfireInBuildsItOnceAtLevelOneAsAnAttackTarget) {
    BasePointModel& campfire = Place("Campfire");
    int built = 0;
    campfire.OnBuilded.Add([&](BasePointModel*) { ++built; });
    // Raises the event that a finished payment raises, so the build is tested without a payer,
    // resources or frames.
    campfire.SpendComponent()->OnCompleted.Invoke();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(campfire.Level(), 1);
    EXPECT_TRUE(campfire.View()->Body()->ActiveSelf());
    // The two pads change places with the build: the purchase pad goes off as the interactive one
    // comes on.
    EXPECT_FALSE(campfire.View()->PurchaseZone()->Owner()->ActiveSelf());
    EXPECT_TRUE(campfire.View()->Interactive()->Owner()->ActiveSelf());
    EXPECT_TRUE(Registered(campfire));
    // Nothing is left to buy at the last level, so the station asks for nothing until damage gives
    // it a repair cost.
    EXPECT_TRUE(campfire.Cost().empty());
    campfire.SpendComponent()->OnCompleted.Invoke();
    EXPECT_EQ(campfire.Level(), 1) << "at its last level a station ignores later completions";
}

TEST_F(PointFixture, DamageLowersABuiltStationsHealthAndAtZeroItBreaksAndLeavesTheRegistry) {
    BasePointModel& campfire = Place("Campfire");
    // The return value tells whether the hit counted, which an attacker can use to pass over an
    // unbuilt station.
    EXPECT_FALSE(campfire.TakeDamage(DamageData(5, false))) << "an unbuilt station takes no damage";
    campfire.BuildPoint();
    ASSERT_NE(campfire.Health(), nullptr);
    const int full = campfire.Health()->FullHealth();
    EXPECT_TRUE(campfire.TakeDamage(DamageData(50, true)));
    // Half of the health is taken with the fraction cut, hence full / 2 in whole numbers: of 41
    // points 20 would go and 21 stay. Writing full / 2 for what is left would fail on an odd
    // maximum.
    EXPECT_EQ(campfire.Health()->CurrentHealth(), full - full / 2);
    EXPECT_TRUE(campfire.View()->HitCollider()->Enabled());
    // The hit is larger than what is left after the first one, so it also covers damage beyond
    // zero.
    campfire.TakeDamage(DamageData(full, false));
    EXPECT_FALSE(campfire.Alive());
    EXPECT_EQ(campfire.State(), BasePointState::Broken);
    EXPECT_FALSE(campfire.View()->HitCollider()->Enabled());
    EXPECT_FALSE(Registered(campfire));
    // Healing uses no build or placement step, so the collider has to follow the health in both
    // directions.
    campfire.Heal(3);
    EXPECT_TRUE(campfire.View()->HitCollider()->Enabled()) << "healed above 0 the collider is on again";
}

TEST_F(PointFixture, ARestartBringsBuiltStationsBackAtTheirLevelAndHealthAndAnUnbuiltOneAtItsFullPrice) {
    BasePointModel& campfire = Place("Campfire");
    campfire.SpendComponent()->OnCompleted.Invoke();
    campfire.TakeDamage(DamageData(10, false));
    // Kept as a number, because the campfire itself is not to be used after the restart.
    const int health = campfire.Health()->CurrentHealth();
    // The turret is placed but never built, so its saved record carries a price and no health to
    // restore. The wood part is then halved, from 20 to 10, as a payment broken off midway would
    // leave it.
    BasePointModel& turret = Place("Turret");
    // Half paid: the zone lowered the amounts of its price.
    const_cast<std::vector<CostData>&>(turret.Cost())[0].Amount /= 2;
    Restart();

    BasePointModel& restored = Place("Campfire");
    EXPECT_TRUE(restored.Builded());
    EXPECT_EQ(restored.Level(), 1);
    EXPECT_EQ(restored.Health()->CurrentHealth(), health);
    EXPECT_TRUE(Registered(restored));
    // The label shows 20 wood again and not 10, so an unbuilt station's price is worked out anew
    // at placing and the saved amounts do not lower it.
    BasePointModel& unbuilt = Place("Turret");
    EXPECT_FALSE(unbuilt.Builded());
    EXPECT_EQ(unbuilt.View()->PurchaseZone()->CostText(), "20<sprite name=Wood><br>20<sprite name=Stone><br>")
        << "what was paid into an unbuilt station is asked again";
}

// Loading has to reach the same end as a fatal hit. No damage happens after the restart, so code
// that switches the collider and the target list only when a hit arrives would leave a dead
// station standing as a target.
TEST_F(PointFixture, AStationSavedAtZeroHealthComesBackBrokenWithItsColliderOffAndUnregistered) {
    BasePointModel& campfire = Place("Campfire");
    campfire.BuildPoint();
    campfire.TakeDamage(DamageData(100, true));
    Restart();
    BasePointModel& restored = Place("Campfire");
    EXPECT_TRUE(restored.Builded());
    EXPECT_EQ(restored.State(), BasePointState::Broken);
    EXPECT_FALSE(restored.View()->HitCollider()->Enabled());
    EXPECT_FALSE(Registered(restored));
}

// Registration has two ways in, a build during play and a restored build, and the group must be
// kept out of both. It is therefore checked before and after the restart.
TEST_F(PointFixture, ATowersGroupRestoredBuiltIsNoAttackTarget) {
    BasePointModel& towers = Place("Towers");
    towers.BuildPoint();
    EXPECT_FALSE(Registered(towers));
    Restart();
    BasePointModel& restored = Place("Towers");
    EXPECT_TRUE(restored.Builded());
    EXPECT_FALSE(Registered(restored)) << "a group without health would be attacked forever";
}

// Completion means a build, a level or a repair, depending on the station's state. With a last
// level of 1 the paid repair must not be ignored as one completion too many; with 3 it must not be
// taken for the next level. Running both values covers the two wrong turns.
TEST_F(PointFixture, APaidRepairEndsTheRepairWithoutRaisingTheLevel) {
    for (const int maxLevel : {1, 3}) {
        for (BasePointConfig& config : GameBalance::Instance()->BasePointConfigs) {
            if (config.Type == PointType::Turret) {
                config.MaxLevel = maxLevel;
            }
        }
        // The last level also serves as the id, so the second round gets a station of its own
        // instead of meeting the first one again.
        BasePointModel& turret = Place("Turret", maxLevel);
        // The first completion builds the station to level 1, the second one below pays for the
        // repair.
        turret.SpendComponent()->OnCompleted.Invoke();
        ASSERT_EQ(turret.Level(), 1);
        int levelUps = 0;
        // Added after the build, so the count covers the repair alone.
        turret.LevelUp.Add([&] { ++levelUps; });
        // The cost is set directly, without damage, which shows that an open repair cost alone
        // puts the station into repair.
        turret.SetRepairCost({CostData{GameParamType::Wood, 5, 0}});
        EXPECT_TRUE(turret.IsRepairing());
        turret.SpendComponent()->OnCompleted.Invoke();
        EXPECT_EQ(turret.Level(), 1) << "last level " << maxLevel;
        EXPECT_EQ(levelUps, 0);
        EXPECT_FALSE(turret.IsRepairing());
    }
}

// The model is still made and bound; it merely reports itself as not configured. Code that handles
// stations must therefore expect null for the spend component and the health.
TEST_F(PointFixture, AStationTypeWithoutConfigurationGetsNoComponents) {
    GameBalance::Instance()->BasePointConfigs.clear();
    BasePointModel& campfire = Place("Campfire");
    EXPECT_FALSE(campfire.Configured());
    EXPECT_EQ(campfire.SpendComponent(), nullptr);
    EXPECT_EQ(campfire.Health(), nullptr);
}

TEST_F(PointFixture, TheBarracksStartsBuiltFromItsTemplateWithoutAPrice) {
    // Neither a payment nor BuildPoint is needed: placing alone brings the barracks to level 1.
    BasePointModel& army = Place("Army");
    EXPECT_TRUE(army.Builded());
    EXPECT_EQ(army.Level(), 1);
    EXPECT_FALSE(Registered(army)) << "the barracks is never attacked";
}

// Unbuilding takes the view away but keeps the model in its list, so GetPoints still counts it
// while GetBoundPoint finds nothing. Callers that need a view should ask for the bound point.
TEST_F(PointFixture, GetBoundPointSkipsStationsKeptWithoutAView) {
    Place("Campfire", 1);
    _container->UnbuildingAll();
    EXPECT_EQ(_container->GetPoints(PointType::Campfire).size(), 1u);
    EXPECT_EQ(_container->GetBoundPoint(PointType::Campfire), nullptr);
    // The new id makes a second model behind the unbound first one, so the search has to go past
    // the first entry to find it.
    BasePointModel& second = Place("Campfire", 2);
    EXPECT_EQ(_container->GetBoundPoint(PointType::Campfire).get(), &second);
}

// ---- Views ----

TEST_F(PointFixture, TheBarracksMarkersStopAtItsLastLevelHoweverHighTheSavedLevel) {
    auto* army = dynamic_cast<ArmyPointView*>(Spawn("Army", 1));
    ASSERT_NE(army, nullptr);
    // No container binds this view, so the test prepares it by hand before showing a level.
    army->Init();
    army->ShowLevel(2);
    ASSERT_EQ(army->ArmyDots().size(), 10u);
    // Marker ids run from 0 without gaps and match the positions in the list.
    for (size_t i = 0; i < army->ArmyDots().size(); ++i) {
        EXPECT_EQ(army->ArmyDots()[i]->Id(), static_cast<int>(i));
    }
    army->ShowLevel(1);
    EXPECT_EQ(army->ArmyDots().size(), 10u) << "the markers never shrink";
    // Level 2 gave 10 markers, 5 a level. A level of a thousand million would ask for 5 thousand
    // million, more than a 32-bit int holds, so the level has to be cut to the last one before any
    // markers are made.
    army->ShowLevel(1'000'000'000);
    EXPECT_EQ(army->ArmyDots().size(),
              static_cast<size_t>(army->MaxLevel() * ArmyPointView::DOT_COUNT_PER_LEVEL));
}

// The request comes a second after the build completes. The two calls in a row must share one
// wait, and Clear must cancel a wait that is still open.
TEST_F(PointFixture, AClearedLevelFlagAsksForNoNextLevel) {
    auto* flag = dynamic_cast<NextLevelPointView*>(Spawn("NextLevel", 1));
    ASSERT_NE(flag, nullptr);
    int requests = 0;
    flag->OnNextLevelRequested.Add([&] { ++requests; });
    flag->CompleteBuild();
    flag->CompleteBuild();
    Engine::EngineLoop::Frame(0.5f);
    EXPECT_EQ(requests, 0) << "not before a second";
    // 0.5 and 0.6 add up to 1.1 seconds, just past the delay; two separate waits would have given
    // 2 requests here.
    Engine::EngineLoop::Frame(0.6f);
    EXPECT_EQ(requests, 1) << "one pending request per flag";
    flag->CompleteBuild();
    flag->Clear();
    // The frame is longer than the whole delay, so a wait that survived Clear would show up.
    Engine::EngineLoop::Frame(1.5f);
    EXPECT_EQ(requests, 1) << "a parked flag asks for nothing";
}

// ---- Progressive reveal ----

TEST_F(PointFixture, TheRevealShowsTheOpenedLevelsAndTheNextOneOnceALevelCompletes) {
    BasePointModel& first = Place("Campfire", 1);
    BasePointModel& second = Place("Campfire", 2);
    BasePointModel& third = Place("Campfire", 3);
    auto* reveal = Engine::SceneObject::Create("Reveal")->AddComponent<PointsOpenMap>();
    // Builds one step of the queue and hides its stations first, so that a station seen active
    // later was switched on by the reveal.
    const auto level = [](PointOpenLevelType type, std::vector<BasePointModel*> points) {
        PointsOpenMap::OpenMapLevel result;
        result.OpenType = type;
        for (BasePointModel* point : points) {
            point->View()->Owner()->SetActive(false);
            result.Points.emplace_back(point->View());
        }
        return result;
    };
    reveal->PointsOpenQueue.push_back(level(PointOpenLevelType::Any, {&first}));
    reveal->PointsOpenQueue.push_back(level(PointOpenLevelType::All, {&second}));
    reveal->PointsOpenQueue.push_back(level(PointOpenLevelType::Any, {&third}));
    auto param = std::make_shared<GameParam>(GameParamType::MapOpenLevel, 1.0f);
    // One level is already open, so the start shows the first entry and the next one to be
    // completed. The third stays hidden until the second is built.
    param->SetLevel(1);
    // The parameter is handed over before StartMe, which needs it to know how far the map is open.
    reveal->SetOpenMapParam(param);
    reveal->StartMe();
    EXPECT_TRUE(first.View()->Owner()->ActiveSelf());
    EXPECT_TRUE(second.View()->Owner()->ActiveSelf());
    EXPECT_FALSE(third.View()->Owner()->ActiveSelf());
    // Building the one station of the second entry meets its All condition. The level goes from 1
    // to 2 and the third entry appears at once, without a frame in between.
    second.BuildPoint();
    EXPECT_EQ(param->Level(), 2);
    EXPECT_TRUE(third.View()->Owner()->ActiveSelf());
    // The stations can outlive the reveal, so its handlers have to be taken off their events; a
    // handler left behind would be called on the next build.
    reveal->Clear();
    EXPECT_EQ(second.OnBuilded.Count(), 0u) << "a cleared reveal listens to nothing";
}

// With a single entry there is no next level to open. StartMe then neither shows the station nor
// listens to its build, and it manages without an open-map parameter.
TEST_F(PointFixture, ARevealOfOneLevelDoesNothing) {
    BasePointModel& only = Place("Campfire", 1);
    only.View()->Owner()->SetActive(false);
    auto* reveal = Engine::SceneObject::Create("Reveal")->AddComponent<PointsOpenMap>();
    PointsOpenMap::OpenMapLevel level;
    level.Points.emplace_back(only.View());
    reveal->PointsOpenQueue.push_back(std::move(level));
    reveal->StartMe();
    EXPECT_FALSE(only.View()->Owner()->ActiveSelf());
    only.BuildPoint();
    EXPECT_EQ(only.OnBuilded.Count(), 0u);
}

}  // namespace
