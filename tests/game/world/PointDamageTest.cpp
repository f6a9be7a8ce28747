/*
 * Checks how a station's health drives what the player sees and pays: the damage state shown, the
 * campfire's fire, the repair cost and the place in the target list. A table test pins the plain
 * sum from health to state index; the other tests place a campfire from its template into a
 * container, build it and hit it. The restart test saves the container as JSON, loads it into a
 * new one and places the campfire again under the same id, so the loaded data meets a new view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Json.h"
#include "engine/core/RefJson.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/combat/TargetContainer.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/points/CampfirePointView.h"
#include "game/world/BasePointContainer.h"
#include "game/world/CampfirePointComponent.h"
#include "game/world/PointDestroyComponent.h"
#include "game/world/PointRepairComponent.h"
#include "tests/game/core/FakeGameServices.h"

namespace {

using namespace Game::Scripts;

// The rows fit one rule: the share of health times the number of states, rounded, and held at the
// last index. 80 of 100 in 4 states gives 3.2 and so 3; 100 of 100 gives 4, held at 3. An exact
// half, 20 of 40 in 3, gives 1.5 and so 2.
TEST(PointDestroyStateTest, TheStateFollowsTheShareOfHealthRoundedHalfToEven) {
    struct Case {
        int current;
        int full;
        int states;
        int expected;
    };
    // The edges matter most here: a full health of 0 gives state 0 instead of a division by zero,
    // a single state can only give index 0, and 6 and 7 of 40 lie on both sides of the step at 0.5
    // (0.45 and 0.525).
    const std::vector<Case> cases = {
        {100, 100, 4, 3}, {80, 100, 4, 3}, {60, 100, 4, 2}, {50, 100, 4, 2}, {30, 100, 4, 1},
        {10, 100, 4, 0},  {0, 100, 4, 0},  {0, 0, 3, 0},    {5, 0, 3, 0},    {40, 40, 3, 2},
        {20, 40, 3, 2},   {6, 40, 3, 0},   {7, 40, 3, 1},   {40, 40, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointDestroyComponent::StateIndexOf(c.current, c.full, c.states), c.expected)
            << c.current << " of " << c.full << " in " << c.states;
    }
}

// The game's own campfire template and balance.
class PointDamageTest : public testing::Test {
protected:
    PointDamageTest() { GameServices::Install(_services); }
    // The stations are unbuilt in the destructor body, while the container and the services still
    // exist; the members go afterwards.
    ~PointDamageTest() override { _container->UnbuildingAll(); }

    // The view gets id 1 on every call, so a placement after Restart offers the id that was saved.
    // A test with two campfires at once would need another id.
    BasePointModel& PlaceCampfire() {
        Engine::SceneObject* object = Engine::Templates::Instantiate("Points/Campfire", nullptr);
        auto* view = object->GetComponent<BasePointView>();
        Engine::FromJson(Engine::Json{{"_id", 1}}, *view);
        _container->InitViews({view}, 1);
        return *_container->GetPoints(PointType::Campfire).back();
    }

    // The text is taken before the stations are unbuilt, so it describes them as they stood. The
    // target list is static and outlives the container, so it is emptied by hand; otherwise old
    // entries could satisfy a later check. Station references from before the call belong to the
    // old container: place again and use the new one.
    void Restart() {
        const std::string saved = Engine::ToJsonText(*_container);
        _container->UnbuildingAll();
        TargetContainer::Clear();
        auto loaded = std::make_shared<BasePointContainer>();
        Engine::FromJsonText(saved, *loaded);
        _container = loaded;
    }

    // False has three causes: another kind of view, no effect, or an effect that is not playing. A
    // test that expects darkness should therefore also see the fire burn at some point, as the
    // restart test does after healing.
    static bool FireBurns(const BasePointModel& station) {
        const auto* view = dynamic_cast<const CampfirePointView*>(station.View());
        return view != nullptr && view->FireEffect() != nullptr && view->FireEffect()->IsPlaying();
    }

    // The order is that of VisualStates, with the most damaged look at index 0 and the intact one
    // last.
    static std::vector<bool> StatesShown(const BasePointModel& station) {
        std::vector<bool> shown;
        for (const auto& state : station.View()->VisualStates()) {
            shown.push_back(state->ActiveSelf());
        }
        return shown;
    }

    std::shared_ptr<Testing::FakeGameServices> _services = std::make_shared<Testing::FakeGameServices>();
    std::shared_ptr<BasePointContainer> _container = std::make_shared<BasePointContainer>();
};

TEST_F(PointDamageTest, ACampfireRestoredBrokenIsDarkAndShowsOnlyItsMostDamagedState) {
    BasePointModel& campfire = PlaceCampfire();
    campfire.BuildPoint();
    EXPECT_EQ(StatesShown(campfire), (std::vector<bool>{false, false, true}));
    // The true flag makes the number a percentage, so 100 takes the full health whatever the
    // balance sets it to.
    campfire.TakeDamage(DamageData(100, true));
    ASSERT_EQ(campfire.Health()->CurrentHealth(), 0);

    Restart();
    BasePointModel& restored = PlaceCampfire();
    // Nothing hits the restored station, so its broken state, its dark fire and its damaged look
    // must all come from the loaded health of 0.
    ASSERT_TRUE(restored.Builded());
    EXPECT_EQ(restored.State(), BasePointState::Broken);
    EXPECT_FALSE(FireBurns(restored)) << "the fire follows the health from the start";
    EXPECT_EQ(StatesShown(restored), (std::vector<bool>{true, false, false}));
    // The cost equals the lost health, which at 0 left is the full health.
    EXPECT_EQ(restored.GetComponent<PointRepairComponent>()->RepairCost().Amount,
              restored.Health()->FullHealth());

    restored.Heal(1);
    EXPECT_TRUE(FireBurns(restored)) << "the first healing relights it";
    EXPECT_EQ(restored.State(), BasePointState::None);
    const auto targets = TargetContainer::GetTargetsByType(TargetType::Buildings);
    // The list holds targets through pointers, so the station is found by its address, not by its
    // values.
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(),
                            [&](const auto& target) { return target.get() == &restored; }));
}

TEST_F(PointDamageTest, AHitSetsTheRepairCostToTheLostHealthAndAFullStationAsksNothing) {
    BasePointModel& campfire = PlaceCampfire();
    campfire.BuildPoint();
    const auto* repair = campfire.GetComponent<PointRepairComponent>();
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(repair->RepairCost().Amount, 0);
    EXPECT_FALSE(campfire.IsRepairing());
    // With false the number is plain health points. After 7 and then 5 the cost is 12, the whole
    // loss so far and not the last hit alone.
    campfire.TakeDamage(DamageData(7, false));
    EXPECT_EQ(repair->RepairCost().Amount, 7);
    campfire.TakeDamage(DamageData(5, false));
    EXPECT_EQ(repair->RepairCost().Amount, 12);
    EXPECT_TRUE(campfire.IsRepairing());
    EXPECT_EQ(campfire.Cost().front().Amount, 12) << "the station's pad asks the same list";
}

TEST_F(PointDamageTest, AStationTypeWithoutMaxHealthLogsAndItsDamageComponentsDoNothing) {
    // The setting is removed before the campfire is placed, so the station is bound and built
    // without any maximum health.
    for (BasePointConfig& config : GameBalance::Instance()->BasePointConfigs) {
        if (config.Type == PointType::Campfire) {
            std::erase_if(config.ParamConfigs, [](const ItemParamConfig& param) {
                return param.ParamType == GameParamType::MaxHealth;
            });
        }
    }
    BasePointModel& campfire = PlaceCampfire();
    campfire.BuildPoint();
    EXPECT_EQ(campfire.Health(), nullptr);
    ASSERT_NE(campfire.GetComponent<PointRepairComponent>(), nullptr);
    // No state has been picked, so the template's own active flags stay as they are, which the
    // last check relies on.
    EXPECT_FALSE(campfire.GetComponent<PointDestroyComponent>()->ShownState());
    // Without health there is no loss to count, so the hit must leave no repair cost behind.
    campfire.TakeDamage(DamageData(5, false));
    EXPECT_FALSE(campfire.IsRepairing());
    EXPECT_EQ(StatesShown(campfire), (std::vector<bool>{false, false, true})) << "the template as made";
}

}  // namespace
