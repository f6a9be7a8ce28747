// The first minutes of the game, played headless through the same scene and input path as the window:
// walk to a tree, cut it until there is wood, pay a locked tile in, then save, restart and find the same map.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/map/RegenerationArea.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::GameParamType;
using Game::Scripts::InteractableObjectModel;
using Game::Scripts::TileModel;
using GameSessionSupport::Experience;
using GameSessionSupport::GameSession;

// Tile 2 lies south of the open starting pair and costs 10 wood.
constexpr int FIRST_PAID_TILE = 2;
constexpr float TILE_COST_WOOD = 10.0f;

// Seconds of game time the steps may take at most: far more than a player needs.
constexpr float WALK_LIMIT = 20.0f;
constexpr float CUT_LIMIT = 120.0f;
constexpr float PAY_LIMIT = 30.0f;

class FirstRegionTest : public testing::Test, public GameSession {};

// Cuts the nearest standing trees until the stock holds the wood asked for.
void CutWood(GameSession& session, float wanted) {
    float elapsed = 0.0f;
    while (session.Stock(GameParamType::Wood) < wanted && elapsed < CUT_LIMIT) {
        const auto tree = session.NearestStandingTree();
        ASSERT_TRUE(tree) << "no standing tree on the open tiles";
        ASSERT_TRUE(session.WalkTo(session.PositionOf(*tree), session.REACH, WALK_LIMIT));
        // Standing still next to it, the axe comes out and every swing takes a share of its health.
        const float cut = session.RunUntil([&] { return !session.Standing(*tree); }, CUT_LIMIT);
        elapsed += cut + WALK_LIMIT;
        // The logs fly to the player and are credited as they arrive.
        session.RunSeconds(2.0f);
    }
    ASSERT_GE(session.Stock(GameParamType::Wood), wanted);
}

TEST_F(FirstRegionTest, WoodCutInTheStartingClearingOpensTheFirstTileAndTheMapSurvivesARestart) {
    StartGame();
    ASSERT_TRUE(Loaded());
    const float startWood = Stock(GameParamType::Wood);
    const Experience startExperience = PlayerExperience();
    ASSERT_EQ(startWood, 0.0f);

    CutWood(*this, TILE_COST_WOOD);
    const float woodBeforePaying = Stock(GameParamType::Wood);

    TileModel& tile = Tile(FIRST_PAID_TILE);
    ASSERT_TRUE(tile.IsClosed());
    // Its regeneration area waits for the tile to be paid: shown with the ground, it would heal for nothing.
    const auto areaShown = [&] {
        auto* area = tile.View()->GetComponentInChildren<Game::Scripts::RegenerationArea>(true);
        return area != nullptr && area->Owner()->ActiveInHierarchy();
    };
    ASSERT_TRUE(TileShown(FIRST_PAID_TILE));
    EXPECT_FALSE(areaShown());
    ASSERT_TRUE(WalkTo(PadPosition(tile), 0.3f, WALK_LIMIT));
    // Standing on the pad pays the cost in, one share per tick, until the tile opens.
    RunUntil([&] { return !tile.IsClosed(); }, PAY_LIMIT);
    ASSERT_FALSE(tile.IsClosed());
    EXPECT_TRUE(tile.Data()->Opened);
    for (const auto& cost : tile.Data()->Cost) {
        EXPECT_EQ(cost.Amount, 0) << "every share of the cost was credited";
    }
    EXPECT_FLOAT_EQ(Stock(GameParamType::Wood), woodBeforePaying - TILE_COST_WOOD);
    EXPECT_GT(PlayerExperience(), startExperience) << "opening a tile grants experience";
    EXPECT_TRUE(areaShown());
    // The neighbours of the opened tile are shown with their pads; their own state stays closed.
    for (const int id : UnlockedNeighboursOf(FIRST_PAID_TILE)) {
        EXPECT_TRUE(TileShown(id)) << "tile " << id;
        EXPECT_TRUE(Tile(id).IsClosed()) << "tile " << id;
    }
    // The trees on the opened tile come out a moment later.
    RunSeconds(1.0f);
    EXPECT_FALSE(ObjectsOnTile(FIRST_PAID_TILE).empty());

    const float woodAtSave = Stock(GameParamType::Wood);
    SaveAndRestart();
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(Tile(FIRST_PAID_TILE).IsClosed());
    EXPECT_TRUE(Tile(FIRST_PAID_TILE).Data()->Opened);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Wood), woodAtSave);
    EXPECT_FALSE(ObjectsOnTile(FIRST_PAID_TILE).empty()) << "an opened tile brings its objects at load";
    for (const int id : UnlockedNeighboursOf(FIRST_PAID_TILE)) {
        EXPECT_TRUE(TileShown(id)) << "tile " << id;
    }
}

TEST_F(FirstRegionTest, LeavingThePadHalfwayKeepsWhatWasPaidAcrossARestart) {
    StartGame();
    ASSERT_TRUE(Loaded());
    CutWood(*this, 4.0f);
    TileModel& tile = Tile(FIRST_PAID_TILE);
    ASSERT_TRUE(WalkTo(PadPosition(tile), 0.3f, WALK_LIMIT));
    RunUntil([&] { return Stock(GameParamType::Wood) < 1.0f; }, PAY_LIMIT);
    // Step off: the loop stops and the tile keeps its remaining cost.
    ASSERT_TRUE(WalkTo(Player() + glm::vec3(0, 0, 4.0f), 0.5f, WALK_LIMIT));
    RunSeconds(2.0f);
    ASSERT_TRUE(tile.IsClosed());
    const int remaining = tile.Data()->Cost.front().Amount;
    EXPECT_LT(remaining, static_cast<int>(TILE_COST_WOOD));
    EXPECT_GT(remaining, 0);

    SaveAndRestart();
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(Tile(FIRST_PAID_TILE).IsClosed());
    EXPECT_EQ(Tile(FIRST_PAID_TILE).Data()->Cost.front().Amount, remaining);
}

// A tile's cost stands on its pad as the player sees it: above the ground, so that its lines for wood, stone
// and iron all show, and hidden where the player stands in front of it.
TEST_F(FirstRegionTest, EveryTilesCostLabelStandsAboveItsPad) {
    StartGame();
    // As a drawn frame lays the labels out.
    Engine::UiSystem::UpdateLayout();
    for (const auto& tile : Map()->Tiles()->Tiles()) {
        Engine::Transform* pad = tile->View()->GetInteractiveView()->GetTransform();
        const auto* label = pad->Owner()->GetComponentInChildren<Engine::Canvas>(true);
        ASSERT_NE(label, nullptr) << "tile " << tile->Id();
        EXPECT_TRUE(label->DepthTested()) << "tile " << tile->Id();
        EXPECT_GT(label->GetTransform()->Position().y - pad->Position().y, 0.5f) << "tile " << tile->Id();
    }
}

}  // namespace
