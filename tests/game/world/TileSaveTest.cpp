#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/model/Models.h"
#include "game/core/save/TilesSaveData.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/presentation/views/MapView.h"
#include "game/session/GameModel.h"
#include "game/world/TileMap.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tools/lib/MapCompiler.h"

namespace {

using Game::Scripts::GameModel;
using Game::Scripts::GameParamType;
using Game::Scripts::TileMap;
using Game::Scripts::TileState;

// Tile 0 is open; tile 1 (east) costs 3 wood, tile 2 (east of 1) costs 50 wood.
const char* LINE_MAP = R"(
region 1
cell 4
ground
  0 1 2
end
tile 0 open
tile 1 Wood 3
tile 2 Wood 50
spawn 0 0 0
)";

// Paying in with the game model's stock; the region's saved tile records carry the tiles over a restart.
class TileSaveTest : public GameCoreTestSupport::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Game = GeneralTools::Model::Models::Add<GameModel>();
    }
    void TearDown() override {
        Tiles.reset();
        GameCoreTest::TearDown();
    }

    // Places a fresh copy of the map and builds its tiles, as a level start does.
    void PlaceMap() {
        Tiles.reset();
        if (Map) {
            Engine::Scene::DestroyImmediate(Map->Owner());
        }
        auto map =
            Engine::Template::Parse(Game::Scripts::MapCompiler::Compile(LINE_MAP, "line.map"), "line.json");
        Map = map->Instantiate(nullptr)->GetComponent<Game::Scripts::MapView>();
        Map->Init(nullptr);
        Tiles = std::make_unique<TileMap>(Map);
    }

    Game::Scripts::TileModel& Tile(int id) { return *Tiles->Tiles().at(static_cast<size_t>(id)); }
    Game::Scripts::InteractiveView& Pad(int id) { return *Tile(id).View()->GetInteractiveView(); }
    float Wood() { return Game->CurrentData->GetParam(GameParamType::Wood, true)->Value(); }

    void StandOn(int id, int frames) {
        Pad(id).OnEnter.Invoke(nullptr);
        for (int i = 0; i < frames; ++i) {
            Engine::EngineLoop::Frame(0.1f);
            Tiles->Update(0.1f);
        }
        Pad(id).OnExit.Invoke(nullptr);
    }

    std::shared_ptr<GameModel> Game;
    Game::Scripts::MapView* Map = nullptr;
    std::unique_ptr<TileMap> Tiles;
};

TEST_F(TileSaveTest, StandingOnAPadPaysTheTileOpenAndGrantsExperience) {
    Game->AddResource(GameParamType::Wood, 10);
    PlaceMap();
    const float experience = Game->CurrentData->GetProgress(GameParamType::PlayerLevel)->CurrentValue();
    StandOn(1, 30);
    EXPECT_EQ(Tile(1).State(), TileState::Open);
    EXPECT_FLOAT_EQ(Wood(), 7.0f) << "exactly the cost is taken";
    EXPECT_TRUE(Game->CurrentData->TilesSaveData()->Get(1)->Opened) << "the saved record is the live one";
    EXPECT_FLOAT_EQ(Game->CurrentData->GetProgress(GameParamType::PlayerLevel)->CurrentValue(),
                    experience + static_cast<float>(Game->Balance->ExpPerTile));
    EXPECT_TRUE(Pad(2).Owner()->ActiveSelf()) << "the next tile is unlocked";
}

TEST_F(TileSaveTest, AfterARestartOpenTilesStayOpenWithTheirPadsOffAndPartPaymentsStay) {
    Game->AddResource(GameParamType::Wood, 20);
    PlaceMap();
    StandOn(1, 30);  // opens tile 1
    StandOn(2, 20);  // pays part of tile 2 with what is left
    const int left = Tile(2).Cost()[0].Amount;
    ASSERT_GT(left, 0);
    ASSERT_LT(left, 50);

    PlaceMap();  // the next start: a new copy of the map reads the region's saved records
    EXPECT_EQ(Tile(1).State(), TileState::Open);
    EXPECT_FALSE(Pad(1).Owner()->ActiveSelf()) << "no pad on a tile the save says is open";
    EXPECT_EQ(Tile(2).State(), TileState::Closed);
    EXPECT_TRUE(Pad(2).Owner()->ActiveSelf());
    EXPECT_EQ(Tile(2).Cost()[0].Amount, left);
    EXPECT_EQ(Pad(2).Info(), std::to_string(left) + " <sprite name=Wood><br>");
}

// Clearing the map while a tile is being paid (the level changes under the player) stops the loop: no more
// wood is taken and the tile of the cleared map never opens.
TEST_F(TileSaveTest, ClearingTheMapWhilePayingStopsTakingAndNeverOpensTheTile) {
    Game->AddResource(GameParamType::Wood, 10);
    PlaceMap();
    auto tile = Tiles->Tiles()[1];
    Pad(1).OnEnter.Invoke(nullptr);
    Engine::EngineLoop::Frame(0.1f);
    Tiles->Clear();
    const float wood = Wood();
    for (int i = 0; i < 30; ++i) {
        Engine::EngineLoop::Frame(0.1f);
        tile->Update(0.1f);
    }
    EXPECT_FLOAT_EQ(Wood(), wood);
    EXPECT_EQ(tile->State(), TileState::Closed);
    EXPECT_FALSE(tile->Data()->Opened);
}

}  // namespace
