#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/model/Models.h"
#include "game/session/GameModel.h"
#include "game/session/LoaderModel.h"
#include "game/session/MainGame.h"
#include "game/session/MapModel.h"
#include "game/session/save/GameSave.h"
#include "game/units/MobContainer.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace {

using Game::Scripts::GameModel;
using Game::Scripts::GameParamType;
using Game::Scripts::LoaderModel;
using Game::Scripts::LoaderState;
using GeneralTools::Model::Models;

struct FrameRow {
    int Update;
    LoaderState State;
    float Progress;
};

// State and progress after each frame update of the root behaviour; the first frame also starts it. The
// first six updates read the font, decode the sprite sheets in four bands and open the loading window.
const std::vector<FrameRow> FRAME_TABLE{
    {1, LoaderState::Started, 0.05f},
    {2, LoaderState::Started, 0.05f},
    {3, LoaderState::Started, 0.05f},
    {4, LoaderState::Started, 0.05f},
    {5, LoaderState::Started, 0.05f},
    {6, LoaderState::Started, 0.05f},
    {7, LoaderState::InitializingComponents, 0.05f},
    {8, LoaderState::InitializingComponents, 0.08f},
    {9, LoaderState::InitializingComponents, 0.11f},
    {10, LoaderState::InitializingComponents, 0.14f},
    {11, LoaderState::InitializingComponents, 0.17f},
    {12, LoaderState::InitializingComponents, 0.20f},
    {13, LoaderState::LoadingSave, 0.20f},
    {14, LoaderState::LoadingSave, 0.275f},
    {15, LoaderState::LoadingSave, 0.35f},
    {16, LoaderState::LoadingSave, 0.425f},
    {17, LoaderState::LoadingSave, 0.50f},
    {18, LoaderState::Finishing, 0.50f},
    {19, LoaderState::Finishing, 0.6667f},
    {20, LoaderState::Finishing, 0.8333f},
    {21, LoaderState::Finishing, 1.0f},
    {22, LoaderState::Finished, 1.0f},
    {23, LoaderState::Finished, 1.0f},
};

class LoaderTest : public GameCoreTestSupport::GameCoreTest {
protected:
    // Runs the start-up frame by frame and checks the table after each frame.
    void ExpectFrameTable() {
        auto* root = StartScene();
        for (const auto& row : FRAME_TABLE) {
            RunFrames(1);
            ASSERT_TRUE(root->Loader());
            EXPECT_EQ(root->Loader()->State(), row.State) << "after update " << row.Update;
            EXPECT_NEAR(root->Loader()->Progress(), row.Progress, 1e-4) << "after update " << row.Update;
        }
    }
};

TEST_F(LoaderTest, StartUpWithASavedGameFollowsTheFrameTable) {
    // A first run that lasts past the first autosave (3 s) saves a game of one session.
    StartScene();
    RunFrames(START_UP_FRAMES + 181);
    EndGame();
    ASSERT_TRUE(Store->Has("snapshot"));
    Engine::LogCapture log;
    ExpectFrameTable();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(Models::Get<GameModel>()->GetParam(GameParamType::SessionN, false)->Value(), 2);
}

TEST_F(LoaderTest, StartUpWithoutASavedGameTakesTheSameFramesAndWritesTheFirstSnapshotOnce) {
    auto* root = StartScene();
    for (int update = 1; update <= 23; ++update) {
        RunFrames(1);
        // The first save is the second action of the Finishing stage (update 20); nothing writes before it.
        EXPECT_EQ(Store->Has("snapshot"), update >= 20) << "after update " << update;
    }
    EXPECT_EQ(root->Loader()->State(), LoaderState::Finished);
    EXPECT_NEAR(root->Loader()->Progress(), 1.0f, 1e-4);
}

TEST_F(LoaderTest, RegistersTheLoaderFirstAndTheModelsInTheirOrder) {
    StartScene();
    RunFrames(8);  // the assets, the stage change, then the balance: the models come with the next action
    EXPECT_FALSE(Models::Get<GameModel>());
    RunFrames(1);
    const auto loader = Models::Get<GeneralTools::Model::BaseModel>();
    EXPECT_TRUE(std::dynamic_pointer_cast<LoaderModel>(loader));
    EXPECT_TRUE(Models::Get<GameModel>());
    EXPECT_TRUE(Models::Get<Game::Scripts::MapModel>());
    EXPECT_TRUE(Models::Get<Game::Scripts::MobContainer>());
}

TEST_F(LoaderTest, ModelsAreFirstUpdatedInTheFrameAfterLoadingEnds) {
    StartScene();
    RunFrames(22);
    const auto played = Models::Get<GameModel>()->GetParam(GameParamType::TotalPlayTime, false);
    EXPECT_EQ(played->Value(), 0);
    // The autosave countdown does not run during loading either.
    EXPECT_FLOAT_EQ(Game::Scripts::GameSave::SaveDelay(), Game::Scripts::GameSave::SAVE_DELAY);
    RunFrames(1);
    EXPECT_FLOAT_EQ(played->Value(), 1.0f / 60.0f);
    EXPECT_LT(Game::Scripts::GameSave::SaveDelay(), Game::Scripts::GameSave::SAVE_DELAY);
}

TEST_F(LoaderTest, ASecondStartAndUpdatesBeforeTheStartOrAfterTheEndDoNothing) {
    LoaderModel idle;
    idle.Update(1);
    EXPECT_EQ(idle.State(), LoaderState::None);
    EXPECT_EQ(idle.Progress(), 0);

    auto* root = StartScene();
    RunFrames(8);
    const float progress = root->Loader()->Progress();
    root->Loader()->Start();
    EXPECT_EQ(root->Loader()->State(), LoaderState::InitializingComponents);
    EXPECT_EQ(root->Loader()->Progress(), progress);

    RunFrames(14);
    ASSERT_EQ(root->Loader()->State(), LoaderState::Finished);
    root->Loader()->Update(1);
    EXPECT_EQ(root->Loader()->Progress(), 1.0f);
}

// A store whose writes fail, as a full disk might make them.
class FailingStore : public Engine::PreferencesMemory {
public:
    void Set(std::string_view, std::string) override { throw std::runtime_error("disk full"); }
};

TEST_F(LoaderTest, AFailingStartUpActionIsReportedAndDroppedAndLoadingStillEnds) {
    Game::Scripts::SetPreferences(std::make_shared<FailingStore>());
    Engine::LogCapture log;
    auto* root = StartScene();
    int loadedEvents = 0;
    RunFrames(1);
    root->Loader()->LoadedEvent.Add([&] { ++loadedEvents; });
    RunFrames(21);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Start-up step GameSave.Save failed: disk full"));
    EXPECT_EQ(root->Loader()->State(), LoaderState::Finished);
    EXPECT_NEAR(root->Loader()->Progress(), 1.0f, 1e-4);
    EXPECT_EQ(loadedEvents, 1);
    // The models were still started after the failed save.
    EXPECT_EQ(Models::Get<GameModel>()->GetParam(GameParamType::SessionN, false)->Value(), 1);
}

}  // namespace
