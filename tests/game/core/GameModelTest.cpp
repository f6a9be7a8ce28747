/*
 * Checks GameModel, which sits above the saved record: starting money, spending and earning, tool
 * upgrades, play time, the first session and pooled effects. Most tests use a fixture that adds
 * the model to the shared Models registry without starting it; those that need a running game call
 * Start themselves. Results are read from parameters, from their update events and from posts on
 * the application's event bus. The effect test has no fixture and therefore resets the registry,
 * the pool and the scene by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "game/core/enums/GameEvents.h"
#include "game/session/GameModel.h"
#include "game/session/MapModel.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace GameModelTestTypes {
// A pooled effect.
class TestFx : public GeneralTools::Pooling::BaseBehaviour {};
}  // namespace GameModelTestTypes

FRONTIER_REGISTER_COMPONENT(GameModelTestTypes::TestFx)

namespace {

using Game::Scripts::GameFlag;
using Game::Scripts::GameModel;
using Game::Scripts::GameParamType;
using Game::Scripts::MiningToolType;
using GameModelTestTypes::TestFx;
using GeneralTools::AppEventParameters;
using GeneralTools::AppEventsProvider;
using GeneralTools::Model::Models;

// The bus posts of one kind, with their parameters as integers.
class PostRecorder {
public:
    explicit PostRecorder(Game::Scripts::GameEvents kind) {
        // The handler keeps a pointer to this recorder, so the recorder has to stay where it is
        // for as long as it is subscribed.
        _id = AppEventsProvider::Action().Add(
            [this, kind](const GeneralTools::AppEvent& event, const AppEventParameters& parameters) {
                if (!event.Is(kind)) {
                    return;
                }
                std::vector<long long> values;
                for (const auto& parameter : parameters) {
                    // A parameter that is not an integer is stored as -1 instead of being skipped,
                    // so the positions and the number of parameters stay correct.
                    values.push_back(parameter.Integer().value_or(-1));
                }
                Posts.push_back(values);
            });
    }
    // The bus outlives the recorder; without the removal the next post would write to a destroyed
    // object.
    ~PostRecorder() { AppEventsProvider::Action().Remove(_id); }

    // One inner list per matching post, in the order they arrived.
    std::vector<std::vector<long long>> Posts;

private:
    GeneralTools::AppEventsProvider::ActionEvent::Id _id;
};

class GameModelTest : public GameCoreTestSupport::GameCoreTest {
protected:
    void SetUp() override {
        // The base has to run first: it installs the balance, the preferences store and the clock
        // before the model is created.
        GameCoreTest::SetUp();
        Game = Models::Add<GameModel>();
    }

    // Creates a missing parameter at 0, so the result is never null. The call can therefore change
    // what HasParam answers afterwards.
    float Value(GameParamType type) { return Game->CurrentData->GetParam(type, true)->Value(); }

    std::shared_ptr<GameModel> Game;
};

TEST_F(GameModelTest, AFreshGameStartsInRegionOneWithTheStartingMoneyAndNoTutorial) {
    ASSERT_TRUE(Game->CurrentData);
    EXPECT_EQ(Game->CurrentData->Region(), 1);
    EXPECT_EQ(Game->GetCurrentRegion(), 1);
    EXPECT_EQ(Value(GameParamType::Soft), 50);
    EXPECT_EQ(Game->GetParam(GameParamType::SessionN, false)->Value(), 0);
    // The opened map level starts at 0, whereas a resource created on demand starts at level 1.
    EXPECT_EQ(Game->GetParam(GameParamType::MapOpenLevel, false)->Level(), 0);
    EXPECT_TRUE(Game->GetParam(GameParamType::TotalPlayTime, false));
    for (const auto flag : {GameFlag::TutorialStep1, GameFlag::TutorialStep3, GameFlag::TutorialStep6}) {
        EXPECT_TRUE(Game->Flags.Has(flag));
    }
    // The model has been added but not started; the first session is stamped by Start, which a
    // later test covers.
    EXPECT_FALSE(Game->Flags.Has(GameFlag::FirstSession));
    EXPECT_TRUE(Game->PlayerContainer() && Game->CustomerContainer() && Game->SupportContainer());
}

enum class Operation { AddMoney, SpendMoney, AddWood, SpendWood };

struct MoneyCase {
    const char* Name;
    Operation Op;
    float Held;
    float Amount;
    float Expected;
    // Whether the parameter's update event fires. A refused operation has to stay silent, so that
    // listeners do not react to a change that did not happen.
    bool Updated;
};

class GameModelMoneyTest : public GameModelTest, public testing::WithParamInterface<MoneyCase> {};

TEST_P(GameModelMoneyTest, NeverGoesNegativeAndNeverPaysInPart) {
    const auto& c = GetParam();
    // Money operations act on Soft, the others on Wood, so one test body serves both.
    const bool money = c.Op == Operation::AddMoney || c.Op == Operation::SpendMoney;
    const auto param = Game->CurrentData->GetParam(money ? GameParamType::Soft : GameParamType::Wood, true);
    // The held amount is set before the subscription, otherwise this call would be counted as an
    // update.
    param->SetValue(c.Held);
    int updates = 0;
    param->UpdatedEvent.Add([&] { ++updates; });
    switch (c.Op) {
        case Operation::AddMoney:
            Game->AddMoney(c.Amount);
            break;
        case Operation::SpendMoney:
            Game->SpendMoney(c.Amount);
            break;
        case Operation::AddWood:
            Game->AddResource(GameParamType::Wood, c.Amount);
            break;
        case Operation::SpendWood:
            Game->SpendResource(GameParamType::Wood, c.Amount);
            break;
    }
    EXPECT_FLOAT_EQ(param->Value(), c.Expected);
    // Exactly one update for an applied change; two would make listeners react twice to one
    // payment.
    EXPECT_EQ(updates, c.Updated ? 1 : 0);
}

// Spending is all or nothing: 11 out of 10 leaves 10 and posts no update. Negative amounts are
// refused in both directions, since spending -5 would otherwise add money. Asking for 3.5 out of 3
// wood shows that amounts are compared with their fraction; cut to whole numbers it would be
// affordable.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameModelMoneyTest,
    testing::Values(MoneyCase{"AddMoney", Operation::AddMoney, 10, 5, 15, true},
                    MoneyCase{"AddZeroMoney", Operation::AddMoney, 10, 0, 10, false},
                    MoneyCase{"AddNegativeMoney", Operation::AddMoney, 10, -5, 10, false},
                    MoneyCase{"SpendPart", Operation::SpendMoney, 10, 4, 6, true},
                    MoneyCase{"SpendAll", Operation::SpendMoney, 10, 10, 0, true},
                    MoneyCase{"SpendOneMore", Operation::SpendMoney, 10, 11, 10, false},
                    MoneyCase{"SpendNegativeMoney", Operation::SpendMoney, 10, -5, 10, false},
                    MoneyCase{"AddWood", Operation::AddWood, 0, 3, 3, true},
                    MoneyCase{"AddNegativeWood", Operation::AddWood, 3, -3, 3, false},
                    MoneyCase{"SpendAllWood", Operation::SpendWood, 3, 3, 0, true},
                    MoneyCase{"SpendMoreWoodThanHeld", Operation::SpendWood, 3, 3.5f, 3, false},
                    // A zero loss is still applied (and told), as after a respawn with an empty stock.
                    MoneyCase{"SpendZeroWood", Operation::SpendWood, 0, 0, 0, true}),
    [](const testing::TestParamInfo<MoneyCase>& info) { return std::string(info.param.Name); });

TEST_F(GameModelTest, AMissingResourceIsCreatedAtZeroOnDemand) {
    // This has to come first, because the IsEnough calls below create the parameter merely by
    // asking about it.
    EXPECT_FALSE(Game->CurrentData->HasParam(GameParamType::Fish));
    EXPECT_FALSE(Game->IsEnough(GameParamType::Fish, 1));
    // An amount of 0 is covered by an empty stock, so the comparison includes equality.
    EXPECT_TRUE(Game->IsEnough(GameParamType::Fish, 0));
    EXPECT_TRUE(Game->CurrentData->HasParam(GameParamType::Fish));
    EXPECT_EQ(Game->CurrentData->GetParam(GameParamType::Fish)->Level(), 1);
}

// Raised names the parameter expected to reach level 2. With None, no tool parameter matches and
// all three must stay at level 1.
struct ToolCase {
    const char* Name;
    MiningToolType Tool;
    GameParamType Raised;
};

class GameModelToolTest : public GameModelTest, public testing::WithParamInterface<ToolCase> {};

TEST_P(GameModelToolTest, UpgradingAToolRaisesTheLevelOfItsParameter) {
    // Looks at all three parameters after each upgrade, so raising a second one by mistake is
    // noticed too.
    const auto tools = {GameParamType::WeaponUpgradeLevel, GameParamType::AxeUpgradeLevel,
                        GameParamType::PickUpgradeLevel};
    Game->UpgradeTools(GetParam().Tool);
    for (const auto type : tools) {
        EXPECT_EQ(Game->CurrentData->GetParam(type)->Level(), type == GetParam().Raised ? 2 : 1)
            << Engine::EnumName(type);
    }
}

// MiningToolType::None selects the weapon here, so it is a real upgrade and not an empty request.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameModelToolTest,
    testing::Values(ToolCase{"Gun", MiningToolType::None, GameParamType::WeaponUpgradeLevel},
                    ToolCase{"Axe", MiningToolType::Axe, GameParamType::AxeUpgradeLevel},
                    ToolCase{"Pick", MiningToolType::Pick, GameParamType::PickUpgradeLevel},
                    // The rod has no level parameter: nothing changes.
                    ToolCase{"FishingRod", MiningToolType::FishingRod, GameParamType::None}),
    [](const testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.Name); });

TEST_F(GameModelTest, PlayTimeIsReportedAtEveryNewMinuteOfTheFirstHour) {
    Game->Start();
    PostRecorder timer(Game::Scripts::GameEvents::Timer);
    const auto played = Game->GetParam(GameParamType::TotalPlayTime, false);
    // Just below the first minute: adding 0.02 gives 60.01, which crosses it and must cause one
    // post.
    played->SetValue(59.99f);
    Game->Update(0.02f);
    ASSERT_EQ(timer.Posts.size(), 1u);
    EXPECT_EQ(timer.Posts[0], (std::vector<long long>{1, 1}));
    Game->Update(0.02f);
    // At 60.03 seconds the minute is still the first, so no second post may follow. Posts mark a
    // change of minute, not each update after it.
    EXPECT_EQ(timer.Posts.size(), 1u);

    // From 3659 to 3661 seconds a new minute begins, but it lies past the first hour, so the count
    // of posts stays at one.
    played->SetValue(3659);
    Game->Update(2);
    EXPECT_EQ(timer.Posts.size(), 1u);
}

TEST_F(GameModelTest, APausedGameDoesNotCountPlayTime) {
    Game->Start();
    Game->Pause();
    Game->Update(1);
    EXPECT_EQ(Game->GetParam(GameParamType::TotalPlayTime, false)->Value(), 0);
    Game->Unpause();
    Game->Update(1);
    // The result is 1 and not 2: the second spent paused is lost, not added later.
    EXPECT_EQ(Game->GetParam(GameParamType::TotalPlayTime, false)->Value(), 1);
}

TEST_F(GameModelTest, TheFirstSessionIsStampedWhenTheGameStarts) {
    Game->Start();
    EXPECT_TRUE(Game->IsFirstSession());
    // Exact equality works because the fixture's clock stands still at NOW.
    EXPECT_EQ(Game->FirstSessionStart(), GameCoreTestSupport::NOW);
    // The session number was 0 on the fresh model, so Start counts this session once.
    EXPECT_EQ(Game->GetParam(GameParamType::SessionN, false)->Value(), 1);
    ASSERT_TRUE(Game->Player());
    EXPECT_TRUE(Game->DayCycle);
    EXPECT_TRUE(Game->PlayerInSafeArea());
}

// Two effects are shown at the same moment, so both fall due together and the limit of one removal
// per map update becomes visible.
TEST(GameModelFxTest, EffectsGoBackToThePoolFiveSecondsLaterOldestFirstOnePerMapUpdate) {
    // Without the fixture, models left over from an earlier test have to be cleared here first.
    GeneralTools::Model::Models::Reset();
    const auto map = Models::Add<Game::Scripts::MapModel>();
    // Effect removals count down only while a map is placed.
    map->SetView(Engine::SceneObject::Create("Map")->AddComponent<Game::Scripts::MapView>());
    const auto game = Models::Add<GameModel>();
    game->Start();
    GeneralTools::Pooling::Pool::Init();
    auto* source = Engine::SceneObject::CreateAsset("Fx");
    // The pool holds exactly two copies, so showing two effects empties it and each return can be
    // read from the count.
    GeneralTools::Pooling::Pool::Spawn(source->AddComponent<TestFx>(), 2);

    auto* first = game->ShowFx<TestFx>({1, 0, 0});
    auto* second = game->ShowFx<TestFx>({2, 0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTransform()->Position(), glm::vec3(1, 0, 0));
    EXPECT_TRUE(second->Owner()->ActiveSelf());
    EXPECT_EQ(GeneralTools::Pooling::Pool::GetPoolCount<TestFx>(), 0);

    // After 4.9 seconds neither effect is due, so the pool stays empty.
    map->Update(4.9f);
    EXPECT_EQ(GeneralTools::Pooling::Pool::GetPoolCount<TestFx>(), 0);
    // At 5.1 seconds both are due, but this update returns one: the first shown is switched off
    // while the second stays active.
    map->Update(0.2f);
    EXPECT_EQ(GeneralTools::Pooling::Pool::GetPoolCount<TestFx>(), 1);
    EXPECT_FALSE(first->Owner()->ActiveSelf());
    EXPECT_TRUE(second->Owner()->ActiveSelf());
    // The second effect goes back on the next update, about 5.3 seconds after it was shown.
    map->Update(0.2f);
    EXPECT_EQ(GeneralTools::Pooling::Pool::GetPoolCount<TestFx>(), 2);

    // Empties the shared pool, registry and scene, and destroys the source object, so that
    // following tests do not find anything from this one.
    GeneralTools::Pooling::Pool::Reset();
    Engine::Scene::DestroyImmediate(source);
    GeneralTools::Model::Models::Reset();
    Engine::EngineLoop::Reset();
}

}  // namespace
