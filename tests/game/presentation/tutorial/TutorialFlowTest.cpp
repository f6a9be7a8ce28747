// The tutorial flow on a fake game: steps end on their awaited events but not in the frame they were set
// up; a finished tutorial sets its flag, saves and starts the next one whose flag is missing, leaving one
// subscription of each kind; a tutorial whose station is missing is not started.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/balance/GameBalance.h"
#include "game/presentation/ads/AdModel.h"
#include "game/presentation/tutorial/TutorialModel.h"
#include "game/presentation/tutorial/TutorialStepsBase.h"
#include "game/presentation/views/points/TurretPointView.h"
#include "game/world/BasePointModel.h"

namespace {

using Game::Scripts::BasePointView;
using Game::Scripts::GameEvents;
using Game::Scripts::GameFlag;
using Game::Scripts::PointType;
using Game::Scripts::TutorialModel;
using Game::Scripts::TutorialNextStepCondition;
using Game::Scripts::TutorialStepsBase;
using Game::Scripts::TutorialType;
using GeneralTools::AppEventsProvider;

// SetUp marks all of these as done, so a finishing tutorial finds no successor unless the test
// erased that successor's flag first.
constexpr GameFlag ALL_STEPS[] = {GameFlag::TutorialStep1, GameFlag::TutorialStep2, GameFlag::TutorialStep3,
                                  GameFlag::TutorialStep4, GameFlag::TutorialStep5, GameFlag::TutorialStep6};

// Stands in for the game with plain public fields: a test fills Flags, Stations and Spot before
// starting a tutorial and reads Flags, Blocked and Saves afterwards. The getters for the arrow,
// its container, the stack parent and the spawn point return null, so the steps under test have to
// run without them.
class FakeTutorialGame final : public Game::Scripts::ITutorialGame {
public:
    std::set<GameFlag> Flags;
    std::map<PointType, BasePointView*> Stations;
    std::set<PointType> Blocked;
    Engine::Transform* Spot = nullptr;
    int Saves = 0;

    bool HasFlag(GameFlag flag) override { return Flags.contains(flag); }
    void SetFlag(GameFlag flag) override { Flags.insert(flag); }
    void Save() override { ++Saves; }
    Engine::Transform* CoinSpot() override { return Spot; }
    void DropCoins(int /*count*/, const glm::vec3& /*position*/) override {}
    Game::Scripts::PlayerArrow* GetPlayerArrow() override { return nullptr; }
    // A type that was not added gives null, which is how a test presents a map lacking that
    // station.
    BasePointView* TutorialStation(PointType type) override {
        const auto found = Stations.find(type);
        return found != Stations.end() ? found->second : nullptr;
    }
    Engine::Transform* StackParent(PointType /*type*/) override { return nullptr; }
    Engine::Transform* SpawnPoint(PointType /*type*/) override { return nullptr; }
    // Blocked holds what is blocked at the moment, not a history, so an empty set at the end of a
    // test means that each block was lifted again. Unblocking a type that is not in the set
    // changes nothing.
    void SetStorageBlocked(PointType type, bool blocked) override {
        // insert and erase return different types, and the two branches of the conditional need a
        // common one, hence the casts to void.
        blocked ? static_cast<void>(Blocked.insert(type)) : static_cast<void>(Blocked.erase(type));
    }
    Engine::Transform* ArrowContainer() override { return nullptr; }
};

class TutorialFlowTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLoop::Reset();
        GeneralTools::Pooling::TemplateRegistry::Init();
        GeneralTools::Pooling::Pool::Init();
        Game = std::make_shared<FakeTutorialGame>();
        Tutorials = std::make_shared<TutorialModel>(Game);
        // Start runs while no flag is set yet; the flags are filled in right after it, and the
        // stations come later still, from the test itself.
        Tutorials->Start();
        for (const GameFlag flag : ALL_STEPS) {
            Game->Flags.insert(flag);
        }
    }
    // The tutorials are released before the engine loop is reset, while the objects made by the
    // test still exist.
    void TearDown() override {
        Tutorials.reset();
        Engine::EngineLoop::Reset();
    }

    // The same view class serves for each station type, because the fake finds a station by its
    // key in the map and not by anything stored in the view.
    void AddStations(std::initializer_list<PointType> types) {
        for (const PointType type : types) {
            Game->Stations[type] =
                Engine::SceneObject::Create("Station")->AddComponent<Game::Scripts::TurretPointView>();
        }
    }
    // Needed between two awaited events: a step ignores events raised in the frame in which it was
    // set up.
    static void NextFrame() { Engine::EngineLoop::Frame(1.0f / 60.0f); }
    static void Post(GameEvents event) { AppEventsProvider::TriggerEvent(event, {}); }
    // The subscriptions of the bus, the buttons and the windows.
    static std::vector<size_t> Subscriptions() {
        // The order of the four counts is fixed, so two results can be compared as whole vectors
        // and a subscription leaked on one event is not hidden by one dropped on another.
        return {AppEventsProvider::Action().Count(),
                Plugins::GeneralTools::Scripts::UI::BaseButton::AnyButtonClickedEvent().Count(),
                GeneralTools::UI::BaseWindow::WindowOpenedEvent().Count(),
                GeneralTools::UI::BaseWindow::WindowClosedEvent().Count()};
    }

    std::shared_ptr<FakeTutorialGame> Game;
    std::shared_ptr<TutorialModel> Tutorials;
};

// Runs FetchFish from step 0 through both of its steps. Its own flag is the one missing, so
// nothing follows when it ends.
TEST_F(TutorialFlowTest, TheFishTutorialEndsStepByStepAndStartsNoTutorialWhoseFlagIsSet) {
    AddStations({PointType::Fisherman, PointType::Cook});
    Game->Flags.erase(GameFlag::TutorialStep5);
    // Taken before the start, so that subscriptions which already exist count as the baseline and
    // not as a leak.
    const auto before = Subscriptions();
    ASSERT_TRUE(Tutorials->StartTutorial(TutorialType::FetchFish, 0, true));
    EXPECT_TRUE(Tutorials->IsActive());

    // Raised in the frame the step was set up: ignored.
    Post(GameEvents::PlayerIsFull);
    EXPECT_EQ(Tutorials->Steps()->CurrentStepIndex(), 0);
    NextFrame();
    // The frame has passed, yet the index stays at 0: an event other than the awaited one does not
    // end the step.
    Post(GameEvents::CollectMoney);
    EXPECT_EQ(Tutorials->Steps()->CurrentStepIndex(), 0);
    Post(GameEvents::PlayerIsFull);
    EXPECT_EQ(Tutorials->Steps()->CurrentStepIndex(), 1);
    // The second step keeps the fisherman's storage blocked while it runs; the check for an empty
    // set below shows that the end of the tutorial lifts this.
    EXPECT_TRUE(Game->Blocked.contains(PointType::Fisherman));

    // Step 1 was set up inside the PlayerIsFull event, in this same frame, so its own event would
    // be ignored without a new frame.
    NextFrame();
    Post(GameEvents::PutInCollectableItem);
    EXPECT_FALSE(Tutorials->IsActive());
    // The steps object is gone once the tutorial has ended, so Steps() must not be dereferenced
    // without checking IsActive or the pointer.
    EXPECT_EQ(Tutorials->Steps(), nullptr);
    EXPECT_TRUE(Game->Flags.contains(GameFlag::TutorialStep5));
    EXPECT_TRUE(Game->Blocked.empty());
    EXPECT_EQ(Game->Saves, 1);
    EXPECT_EQ(Subscriptions(), before);
}

// Follows the hand-over from one tutorial to the next. FetchFish starts at step 1, its last, so a
// single PutInCollectableItem finishes it, and FetchSushi starts within that same event because
// TutorialStep6 is missing.
TEST_F(TutorialFlowTest, AFinishedTutorialStartsTheNextMissingOneWhichKeepsOneSubscriptionOfEachKind) {
    AddStations({PointType::Fisherman, PointType::Cook, PointType::CookOut, PointType::Table});
    Game->Flags.erase(GameFlag::TutorialStep5);
    Game->Flags.erase(GameFlag::TutorialStep6);
    const auto before = Subscriptions();
    ASSERT_TRUE(Tutorials->StartTutorial(TutorialType::FetchFish, 1, true));
    NextFrame();
    Post(GameEvents::PutInCollectableItem);
    ASSERT_TRUE(Tutorials->IsActive());
    EXPECT_EQ(Tutorials->Steps()->CurrentTutorialId(), static_cast<int>(TutorialType::FetchSushi));
    auto expected = before;
    // One more than the baseline on each of the four events. If the finished tutorial had kept its
    // subscriptions while the next one added its own, the counts would be two higher.
    for (auto& count : expected) {
        ++count;
    }
    EXPECT_EQ(Subscriptions(), expected);

    // Starting another while one runs does nothing.
    EXPECT_FALSE(Tutorials->StartTutorial(TutorialType::FetchFish, 0, true));
    // FetchSushi was set up in the frame that ended FetchFish, so it too needs a new frame before
    // it listens.
    NextFrame();
    Post(GameEvents::PlayerIsFull);
    NextFrame();
    Post(GameEvents::PutInCollectableItem);
    EXPECT_FALSE(Tutorials->IsActive());
    EXPECT_TRUE(Game->Flags.contains(GameFlag::TutorialStep6));
    // One save for each of the two finished tutorials.
    EXPECT_EQ(Game->Saves, 2);
    EXPECT_EQ(Subscriptions(), before);
}

TEST_F(TutorialFlowTest, TutorialsThatCannotRunAreNotStarted) {
    // The capture has to exist before the calls, since the warning is written during
    // StartTutorial.
    Engine::LogCapture log;
    EXPECT_FALSE(Tutorials->StartTutorial(TutorialType::None, 0, true));
    EXPECT_FALSE(Tutorials->StartTutorial(TutorialType::UpgradeTutorial, 0, true));
    EXPECT_FALSE(Tutorials->StartTutorial(TutorialType::BuildCookPoint, 0, true));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "Tutorial BuildCookPoint is not started: the map has no station Cook"));
    // Spot is still null here; the test below that does start this tutorial sets it first.
    EXPECT_FALSE(Tutorials->StartTutorial(TutorialType::PickUpTutorial, 0, true));
    EXPECT_FALSE(Tutorials->IsActive());
}

// Compares the interstitial timer after two tutorials: the pick-up one leaves it running, the
// table one sets it back to the full pause.
TEST_F(TutorialFlowTest, TheTutorialsAfterTheFirstPutTheInterstitialPauseBack) {
    Game::Scripts::GameBalance::Instance()->Ad = true;
    const auto ads = GeneralTools::Model::Models::Add<Game::Scripts::AdModel>();
    ads->Start();
    // Flag is erased so that the tutorial counts as not done, Ends is the event that finishes it,
    // and Resets tells whether the timer must then equal the full pause.
    struct Case {
        TutorialType Type;
        GameFlag Flag;
        GameEvents Ends;
        bool Resets;
    };
    const Case cases[] = {
        {TutorialType::PickUpTutorial, GameFlag::TutorialStep1, GameEvents::CollectMoney, false},
        {TutorialType::BuildTablePoint, GameFlag::TutorialStep4, GameEvents::Build, true}};
    Game->Spot = Engine::SceneObject::Create("Spot")->GetTransform();
    AddStations({PointType::Table});
    for (const Case& row : cases) {
        SCOPED_TRACE(Engine::EnumName(row.Type));
        Game->Flags.erase(row.Flag);
        // Moves the timer off its full pause before each tutorial; otherwise the comparison at the
        // end would hold even without a reset.
        ads->Update(5.0f);
        ASSERT_TRUE(Tutorials->StartTutorial(row.Type, 0, true));
        NextFrame();
        Post(row.Ends);
        EXPECT_FALSE(Tutorials->IsActive());
        EXPECT_EQ(ads->InterstitialTimer() == Game::Scripts::AdModel::INTERSTITIAL_PAUSE, row.Resets);
    }
}

// A two-step tutorial made for the test: the first step asks to go on at once, the second waits
// for Build. The constructor is inherited, so the steps are added by a separate Register call,
// which must come before StartStep. Each step is passed as a function that returns its Step when
// called.
class SkippingSteps final : public TutorialStepsBase {
public:
    using TutorialStepsBase::TutorialStepsBase;
    void Register() {
        RegisterTutorialSteps({[] {
                                   return Step{TutorialNextStepCondition::GoToNextStep, {}};
                               },
                               [] {
                                   return Step{TutorialNextStepCondition::Action, GameEvents::Build};
                               }});
    }
    std::string TokenPrefix() const override { return "test"; }
    bool TargetsPresent() const override { return true; }
    std::string MissingTarget() const override { return {}; }
};

// No frame is run and no event is posted: StartStep(0, ...) alone has to reach index 1, which is
// also the last of the two steps. The 3 comes back unchanged as the tutorial id.
TEST_F(TutorialFlowTest, AStepThatGoesOnAtOnceIsSkippedInTheFrameItStarts) {
    SkippingSteps steps(*Game, *Tutorials, nullptr);
    steps.Register();
    steps.StartStep(0, 3, false);
    EXPECT_EQ(steps.CurrentStepIndex(), 1);
    EXPECT_EQ(steps.CurrentTutorialId(), 3);
    EXPECT_TRUE(steps.BlockedButtons());
    EXPECT_EQ(steps.NextStepCondition(), TutorialNextStepCondition::Action);
    EXPECT_TRUE(steps.IsLastStep());
}

}  // namespace
