// The purchase that builds a station posts Build, which the station tutorials wait for; a station that is
// built already when a saved game is loaded posts nothing.
#include <gtest/gtest.h>

#include "framework/events/AppEventsProvider.h"
#include "game/core/enums/GameEvents.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::GameEvents;
using Game::Scripts::GameParamType;
using Game::Scripts::PointType;
using GameSessionSupport::GameSession;

// The campfire stands on tile 3.
constexpr int CAMPFIRE_TILE = 3;
constexpr float PAY_LIMIT = 60.0f;

class BuildEventTest : public testing::Test, public GameSession {
protected:
    int Builds = 0;

    void CountBuilds() {
        GeneralTools::AppEventsProvider::Action().Add(
            [this](const GeneralTools::AppEvent& event, const GeneralTools::AppEventParameters&) {
                Builds += event.Is(GameEvents::Build) ? 1 : 0;
            });
    }
};

TEST_F(BuildEventTest, BuyingAStationPostsBuildOnceAndLoadingItBuiltPostsNothing) {
    StartGame();
    CountBuilds();
    TheGame()->AddResource(GameParamType::Wood, 300.0f);
    TheGame()->AddResource(GameParamType::Stone, 100.0f);
    ASSERT_TRUE(OpenTileOnPad(CAMPFIRE_TILE, PAY_LIMIT));
    RunSeconds(0.5f);
    EXPECT_EQ(Builds, 0);
    ASSERT_TRUE(BuyStation(Station(PointType::Campfire), PAY_LIMIT));
    RunSeconds(1.0f);
    EXPECT_EQ(Builds, 1);

    Game::Scripts::GameSave::Save();
    Engine::EngineLoop::Reset();
    Builds = 0;
    CountBuilds();
    StartGame();
    RunSeconds(1.0f);
    EXPECT_EQ(Builds, 0);
}

}  // namespace
