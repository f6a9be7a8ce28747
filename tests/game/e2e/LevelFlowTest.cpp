// The way out of a region, played headless: the camp's guards fall, the flag is built and touched, and the
// next region loads behind the loading window with what a level change keeps; the camp's saved count after
// a restart; the developer key N up to the last region and past it; a restart of the same level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/ui/GameUI.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/enums/ToolLevelParam.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/points/NextLevelPointView.h"
#include "game/presentation/windows/LoadingWindow.h"
#include "game/session/EnemyBase.h"
#include "game/session/GameData.h"
#include "game/units/UnitContainer.h"
#include "game/world/NextLevelPointComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::BasePointModel;
using Game::Scripts::DamageData;
using Game::Scripts::GameEvents;
using Game::Scripts::GameParamType;
using Game::Scripts::LoadingWindow;
using Game::Scripts::MiningToolType;
using Game::Scripts::NextLevelPointComponent;
using Game::Scripts::NextLevelPointView;
using Game::Scripts::PointType;
using GameSessionSupport::GameSession;
using GeneralTools::AppEventsProvider;

// Region 1's camp has three guards; the flag stands on tile 21, reached through tile 3.
constexpr int GUARDS_OF_REGION_1 = 3;
constexpr int FLAG_TILE = 21;
constexpr int CAMPFIRE_TILE = 3;
constexpr float PAY_LIMIT = 60.0f;

// A post of the level flow on the bus: its kind and its region and level numbers, when it has them.
struct LevelPost {
    GameEvents Kind = GameEvents::None;
    std::vector<long long> Numbers;
    // Compares the kind and the numbers in their order, which lets the tests match whole lists of
    // posts at once.
    bool operator==(const LevelPost&) const = default;
};

// Each test begins in a freshly loaded region 1 with the bus listener already in place. The
// listener is added only after loading, so posts sent before that are not in the list.
class LevelFlowTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGame();
        ASSERT_TRUE(Loaded());
        ListenToLevelPosts();
    }

    // The listener holds a pointer to this fixture, so it must be off the bus before the fixture
    // is destroyed.
    void TearDown() override { AppEventsProvider::Action().Remove(_listener); }

    // Posts from now on; a restart forgets the subscription, so it is made again after one.
    void ListenToLevelPosts() {
        _listener = AppEventsProvider::Action().Add(
            [this](const GeneralTools::AppEvent& event, const GeneralTools::AppEventParameters& parameters) {
                const auto kind = event.As<GameEvents>();
                // An event of another enum gives no value here, and that is tested first so that
                // the dereferences after it are valid.
                if (!kind || (*kind != GameEvents::FirstSession && *kind != GameEvents::GameStart &&
                              *kind != GameEvents::LevelStart && *kind != GameEvents::LevelComplete)) {
                    return;
                }
                LevelPost post{*kind, {}};
                for (const auto& parameter : parameters) {
                    // A parameter that is not an integer is kept as -1, so the later numbers keep
                    // their places and the mismatch shows up in the comparison.
                    post.Numbers.push_back(parameter.Integer().value_or(-1));
                }
                _posts.push_back(post);
            });
    }

    // Keeps the order of arrival, so back() of the result is the latest post of that kind.
    std::vector<LevelPost> PostsOf(GameEvents kind) const {
        std::vector<LevelPost> found;
        for (const auto& post : _posts) {
            if (post.Kind == kind) {
                found.push_back(post);
            }
        }
        return found;
    }

    static int Region() { return TheGame()->CurrentData->Region(); }
    // Read from the scene object of the map, so it shows that the map itself was exchanged, while
    // Region() only reads the game's data.
    static std::string MapName() { return Map()->View()->Owner()->Name(); }
    static LoadingWindow* Loading() { return GeneralTools::UI::GameUI::Get<LoadingWindow>(); }
    static NextLevelPointComponent* FlagComponent() { return Flag().GetComponent<NextLevelPointComponent>(); }
    // Looks up the view the flag has at this moment. After a level change this can be another
    // object, so a test that needs the old one must keep its pointer beforehand.
    static NextLevelPointView& FlagView() { return *dynamic_cast<NextLevelPointView*>(Flag().View()); }

    // The region saved under "snapshot" right now.
    static int SavedRegion() {
        // The snapshot is JSON that holds the game as a string of JSON in "_gameStr", so it takes
        // two parses to reach the region of the first data entry.
        const auto snapshot = Engine::Json::parse(Game::Scripts::Preferences().Get("snapshot"));
        const auto game = Engine::Json::parse(snapshot.at("_gameStr").get<std::string>());
        return game.at("_datas").at(0).at("_region").get<int>();
    }

    void PressN() {
        // The key is held for one frame and released for another, so that the next PressN counts
        // as a new press and not as the same key still held.
        Engine::Input::Current().PressKey(Engine::KeyCode::N);
        Frame();
        Engine::Input::Current().ReleaseKey(Engine::KeyCode::N);
        Frame();
    }

    // The camp falls and the flag's tile is opened, so that its pad stands in the scene.
    void ReachTheFlag() {
        // The guards go first because the fall of the last one builds the flag, and the campfire
        // tile is opened before the flag's tile because the way leads through it.
        KillCampGuards(GUARDS_OF_REGION_1);
        OpenTileAtOnce(CAMPFIRE_TILE);
        OpenTileAtOnce(FLAG_TILE);
        RunSeconds(0.5f);
    }

    std::vector<LevelPost> _posts;
    GeneralTools::AppEventsProvider::ActionEvent::Id _listener = 0;
};

TEST_F(LevelFlowTest, TheLastGuardBuildsTheFlagWhoseTouchLoadsRegionTwoOnceOnItsTimeline) {
    ASSERT_EQ(Camp().Guards().size(), static_cast<size_t>(GUARDS_OF_REGION_1));
    // Two of the three guards fall, so the saved count must read 1 and the flag must not be built
    // yet.
    KillCampGuards(GUARDS_OF_REGION_1 - 1);
    EXPECT_FALSE(Flag().Builded()) << "a guard still stands";
    EXPECT_EQ(TheGame()->CurrentData->UnitsSaveData()->EnemiesOnBase, 1) << "saved as each one falls";
    // Asks for all three guards again although only one is left, so KillCampGuards has to cope
    // with a count higher than the number standing.
    ReachTheFlag();
    ASSERT_TRUE(Flag().Builded());
    ASSERT_TRUE(FlagComponent()->PadArmed());
    Engine::Transform* enemyFlag = FlagView().EnemyFlag();
    Engine::Transform* playerFlag = FlagView().PlayerFlag();
    // Taken before the touch, since the sequence lowers this flag; the player's flag must end at
    // the same height.
    const float enemyFlagHeight = enemyFlag->Position().y;
    const int levelBefore = TheGame()->FakeLevelId();

    TouchFlag();
    // All the times below are measured from this moment, and the checks sit 0.05 s to either side
    // of a step: 0.95 and 1.05 enclose the hiding of the enemy flag at one second.
    const float touched = Seconds();
    StepOffFlag();
    TouchFlag();  // a second touch while the sequence runs
    // Asks for completion directly as well; neither this nor the second touch may start another
    // sequence or add a second completion post.
    FlagComponent()->CompleteLevel();
    RunUntil([&] { return Seconds() - touched >= 0.95f; }, 2.0f);
    EXPECT_TRUE(enemyFlag->Owner()->ActiveSelf()) << "lowered for a second";
    RunUntil([&] { return Seconds() - touched >= 1.05f; }, 2.0f);
    EXPECT_FALSE(enemyFlag->Owner()->ActiveSelf()) << "hidden once down";
    EXPECT_FALSE(playerFlag->Owner()->ActiveSelf()) << "the player's flag waits half a second";
    RunUntil([&] { return Seconds() - touched >= 1.55f; }, 2.0f);
    EXPECT_TRUE(playerFlag->Owner()->ActiveSelf());
    RunUntil([&] { return Seconds() - touched >= 2.55f; }, 2.0f);
    EXPECT_NEAR(playerFlag->Position().y, enemyFlagHeight, 1e-3f) << "up at 2.5 s";
    // Both flags are done by now, but the level is not yet reported as complete; that comes with
    // the change of region at about 3.5 s.
    EXPECT_TRUE(PostsOf(GameEvents::LevelComplete).empty());
    StepOffFlag();
    TouchFlag();  // the sequence is over and the request still waits
    EXPECT_FALSE(FlagComponent()->SequenceRunning());

    RunUntil([&] { return Region() == 2; }, 2.0f);
    EXPECT_NEAR(Seconds() - touched, 3.5f, 0.05f);
    // The completion carries the region being left and its level number, the start carries the new
    // region and the number after it: from level 1 that is {1, 1} and then {2, 2}.
    EXPECT_EQ(PostsOf(GameEvents::LevelComplete),
              (std::vector<LevelPost>{{GameEvents::LevelComplete, {1, levelBefore}}}));
    EXPECT_EQ(PostsOf(GameEvents::LevelStart),
              (std::vector<LevelPost>{{GameEvents::LevelStart, {2, levelBefore + 1}}}));
    EXPECT_EQ(MapName(), "loc-2");
    // The new region is saved as soon as it is loaded, while the loading window is still open.
    EXPECT_EQ(SavedRegion(), 2);
    ASSERT_NE(Loading(), nullptr);
    EXPECT_TRUE(Loading()->IsOpened());
    const float loaded = Seconds();
    RunUntil([&] { return Loading()->IsClosed(); }, 3.0f);
    EXPECT_NEAR(Seconds() - loaded, Game::Scripts::GameModel::LEVEL_CHANGE_LOADING_SECONDS, 0.05f);

    // Five seconds is longer than the whole 3.5 s sequence, so a second one started by the extra
    // touches would have posted its completion by now.
    RunSeconds(5.0f);
    EXPECT_EQ(PostsOf(GameEvents::LevelComplete).size(), 1u) << "one completion per level";
    EXPECT_EQ(Region(), 2);
    EXPECT_FALSE(FlagComponent()->PadArmed()) << "region 2's camp stands";
    EXPECT_EQ(Camp().Guards().size(), 4u);
}

TEST_F(LevelFlowTest, ALevelChangeKeepsThePlayerAndTheStationsAndZeroesTheRegionsResources) {
    auto game = TheGame();
    OpenTileAtOnce(CAMPFIRE_TILE);
    RunSeconds(0.5f);
    // Pays for the campfire; whatever is left over must be gone after the level change.
    game->AddResource(GameParamType::Wood, 100.0f);
    BasePointModel& campfire = Station(PointType::Campfire);
    ASSERT_TRUE(BuyStation(campfire, PAY_LIMIT));
    // Leaves the campfire damaged, so that health carried over can be told from health reset to
    // full.
    campfire.TakeDamage(DamageData(7, false));
    // A death's return still pending at the level change.
    const auto player = game->Player();
    // Damage equal to all the remaining health kills the player and leaves the return waiting.
    player->TakeDamage(DamageData(player->Health()->CurrentHealth(), false));
    ASSERT_TRUE(game->PlayerContainer()->RespawnPending());
    const int campfireLevel = campfire.Level();
    const int campfireHealth = campfire.Health()->CurrentHealth();
    game->CurrentData->IncreaseExperience(1000.0f);
    game->UpgradeTools(MiningToolType::Axe);
    const int playerLevel = PlayerExperience().Level;
    const int axeLevel = game->CurrentData->GetParam(ToolLevelParam(MiningToolType::Axe), true)->Level();
    // The values to compare are read after the damage, the experience and the tool upgrade, so
    // they describe the state just before the level change.
    const float money = Stock(GameParamType::Soft);
    game->AddResource(GameParamType::Stone, 12.0f);
    // Sets the saved count without felling a guard. If it were carried into region 2, the camp
    // there would not have its four guards.
    game->CurrentData->UnitsSaveData()->EnemiesOnBase = 1;

    int regionWhenBuilt = 0;
    // The handler notes the region at the moment the event is raised; 0 afterwards would mean it
    // was never raised.
    const auto built = game->OnLoadNextLevel.Add([&regionWhenBuilt] { regionWhenBuilt = Region(); });
    PressN();
    game->OnLoadNextLevel.Remove(built);
    ASSERT_EQ(Region(), 2);
    EXPECT_EQ(regionWhenBuilt, 2) << "raised once the next level stands";
    for (const GameParamType resource : {GameParamType::Wood, GameParamType::Stone, GameParamType::Iron}) {
        EXPECT_EQ(Stock(resource), 0.0f) << Engine::EnumName(resource);
    }
    EXPECT_EQ(Stock(GameParamType::Soft), money);
    EXPECT_EQ(PlayerExperience().Level, playerLevel);
    EXPECT_EQ(game->CurrentData->GetParam(ToolLevelParam(MiningToolType::Axe), true)->Level(), axeLevel);
    BasePointModel& carried = Station(PointType::Campfire);
    // Compares addresses, not contents: the record must be the very same object.
    EXPECT_EQ(&carried, &campfire) << "the same station record, bound to region 2's view";
    EXPECT_TRUE(carried.Builded());
    EXPECT_TRUE(carried.View()->Body()->ActiveSelf()) << "built there from the start";
    EXPECT_EQ(carried.Level(), campfireLevel);
    EXPECT_EQ(carried.Health()->CurrentHealth(), campfireHealth);
    EXPECT_EQ(Camp().Guards().size(), 4u) << "a new region's camp is whole";
    EXPECT_FALSE(game->PlayerContainer()->RespawnPending()) << "the level change drops the pending return";
    EXPECT_TRUE(player->Alive()) << "the new level starts with the player standing";
    // The player must still be standing some seconds later, not only at the instant of loading.
    RunSeconds(4.0f);
    EXPECT_TRUE(player->Alive());

    // After the restart everything is asked for afresh; the references taken above belong to the
    // game before it.
    SaveAndRestart();
    EXPECT_EQ(Region(), 2) << "a restart continues in region 2";
    EXPECT_EQ(MapName(), "loc-2");
    EXPECT_TRUE(Station(PointType::Campfire).Builded());
    EXPECT_EQ(Camp().Guards().size(), 4u);
}

TEST_F(LevelFlowTest, KeyNWalksUpToTheLastRegionAndThenReloadsItWithTheNextLevelNumber) {
    const int first = TheGame()->FakeLevelId();
    PressN();
    PressN();
    EXPECT_EQ(Region(), 3);
    EXPECT_EQ(MapName(), "loc-3");
    // The third press completes region 3, yet there is no region 4 to go to, so the region stays
    // while the level number goes on rising.
    PressN();
    EXPECT_EQ(Region(), 3) << "the balance's last region";
    EXPECT_EQ(MapName(), "loc-3");
    // With a first number of 1 the completions are {1, 1}, {2, 2} and {3, 3}, and the last start
    // is {3, 4}.
    EXPECT_EQ(PostsOf(GameEvents::LevelComplete),
              (std::vector<LevelPost>{{GameEvents::LevelComplete, {1, first}},
                                      {GameEvents::LevelComplete, {2, first + 1}},
                                      {GameEvents::LevelComplete, {3, first + 2}}}));
    EXPECT_EQ(PostsOf(GameEvents::LevelStart).back(), (LevelPost{GameEvents::LevelStart, {3, first + 3}}));
    EXPECT_EQ(SavedRegion(), 3);
}

TEST_F(LevelFlowTest, RestartLevelStartsTheSameRegionAgainWithoutACompletion) {
    const int first = TheGame()->FakeLevelId();
    // Gives the restart something to clear, so that the zero stock below proves something.
    TheGame()->AddResource(GameParamType::Wood, 5.0f);
    TheGame()->RestartLevel();
    EXPECT_EQ(Region(), 1);
    EXPECT_EQ(Stock(GameParamType::Wood), 0.0f);
    EXPECT_TRUE(Loading()->IsOpened());
    // Compares the whole list, so a completion or any further level post would fail the test. The
    // region stays 1, but the level number still goes up by one.
    EXPECT_EQ(_posts, (std::vector<LevelPost>{{GameEvents::FirstSession, {}},
                                              {GameEvents::GameStart, {}},
                                              {GameEvents::LevelStart, {1, first + 1}}}));
    EXPECT_EQ(Camp().Guards().size(), static_cast<size_t>(GUARDS_OF_REGION_1));
}

TEST_F(LevelFlowTest, ALevelClearedWhileTheFlagSequenceRunsLoadsNothingLater) {
    ReachTheFlag();
    TouchFlag();
    // Two seconds is inside the sequence: the completion would come only at about 3.5 s.
    RunSeconds(2.0f);
    ASSERT_TRUE(PostsOf(GameEvents::LevelComplete).empty());
    // The view is kept before the restart, because FlagView() afterwards gives the view of the
    // newly started level.
    NextLevelPointView* parked = &FlagView();
    TheGame()->RestartLevel();
    // This makes 2.7 s since the touch, past the 2.5 s at which the player's flag would have been
    // up.
    RunSeconds(0.7f);
    EXPECT_FALSE(parked->HasPendingRequest()) << "the parked flag was not completed";
    // Now 6.7 s since the touch, well beyond the moment at which the completion would have been
    // posted.
    RunSeconds(4.0f);
    EXPECT_TRUE(PostsOf(GameEvents::LevelComplete).empty()) << "the sequence ended with its level";
    EXPECT_EQ(Region(), 1);
    EXPECT_FALSE(FlagComponent()->Completed());
}

TEST_F(LevelFlowTest, TheCampAfterARestartBringsOutOnlyTheGuardsStillStanding) {
    const auto first = Camp().Guards().front();
    KillCampGuards(1);
    // The first guard was kept from before the kill so that it can be told to die again. The
    // expected count of two relies on KillCampGuards starting with the guard at the front.
    first->Die();
    EXPECT_EQ(TheGame()->CurrentData->UnitsSaveData()->EnemiesOnBase, GUARDS_OF_REGION_1 - 1)
        << "a guard told twice to die falls once";
    SaveAndRestart();
    EXPECT_EQ(TheGame()->CurrentData->UnitsSaveData()->EnemiesOnBase, GUARDS_OF_REGION_1 - 1);
    // Enemies() still lists the views of all three guards, while Guards() holds only the units
    // that stand: three against two here.
    const auto& views = Camp().Enemies();
    ASSERT_EQ(views.size(), static_cast<size_t>(GUARDS_OF_REGION_1));
    const auto guards = Camp().Guards();
    ASSERT_EQ(guards.size(), static_cast<size_t>(GUARDS_OF_REGION_1 - 1));
    for (size_t i = 0; i < guards.size(); ++i) {
        // The guards left are matched to views by position, so with two standing the third view is
        // the one that stays hidden.
        EXPECT_EQ(guards[i]->View(), views[i].Get()) << "the first views in scene order";
        EXPECT_TRUE(guards[i]->HoldPosition);
    }
    EXPECT_FALSE(views.back()->Owner()->ActiveSelf()) << "the fallen guard stays down";
    EXPECT_FALSE(Flag().Builded());
}

TEST_F(LevelFlowTest, ASavedCountOfZeroBuildsTheFlagDuringSetUp) {
    KillCampGuards(GUARDS_OF_REGION_1);
    ASSERT_TRUE(Flag().Builded());
    SaveAndRestart();
    // A saved zero must be kept as zero and not refill the camp, and the flag is then built with
    // no guard falling in this run.
    EXPECT_TRUE(Camp().Guards().empty());
    EXPECT_TRUE(Flag().Builded());
    EXPECT_TRUE(FlagComponent()->PadArmed());
    for (const auto& view : Camp().Enemies()) {
        EXPECT_FALSE(view->Owner()->ActiveSelf());
    }
}

TEST_F(LevelFlowTest, ASavedCountOutsideTheCampIsReadAsTheCampAllows) {
    struct Case {
        int Saved;
        int Standing;
    };
    // A negative count gives the full camp and one above the camp's size is cut down to it: -1 and
    // 40 both give 3. Zero is a real value and leaves nobody standing.
    for (const Case& c : {Case{-1, 3}, Case{-7, 3}, Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{40, 3}}) {
        EXPECT_EQ(Game::Scripts::EnemyBase::StandingCount(c.Saved, GUARDS_OF_REGION_1), c.Standing)
            << "saved " << c.Saved;
    }
}

TEST_F(LevelFlowTest, TheCampFallingWithNoLevelFlagInTheMapBuildsNothing) {
    BasePointModel& flag = Flag();
    // Takes the flag out of play before the camp falls. In the other tests the last guard's death
    // builds it; here it must stay unbuilt.
    flag.Unbuild();
    KillCampGuards(GUARDS_OF_REGION_1);
    EXPECT_FALSE(flag.Builded());
    // The fallen guards are still saved when there is no flag to build.
    EXPECT_EQ(TheGame()->CurrentData->UnitsSaveData()->EnemiesOnBase, 0);
}

}  // namespace
