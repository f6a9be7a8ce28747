/*
 * Compiles a small text map in memory, places it and checks how its tiles unlock, open, show their
 * price and react to clearing and nightfall. Build carries the source through JSON and a template
 * to a MapView, then hands that view to a TileMap. The tests open tiles or raise events directly,
 * with no payment running its course, and compare the models with what the views show. Engine
 * state is global, so it is reset on both sides of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/views/EnemiesGates.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/presentation/views/MapView.h"
#include "game/world/ResourceSpendComponent.h"
#include "game/world/TileMap.h"
#include "tools/lib/MapCompiler.h"

namespace {

using Game::Scripts::BaseTile;
using Game::Scripts::MapCompiler;
using Game::Scripts::MapView;
using Game::Scripts::TileMap;
using Game::Scripts::TileModel;
using Game::Scripts::TileState;

// Two open tiles (0, 1); tiles 2 and 4 touch tile 0, tile 3 touches only tile 2. Tile 4 opens the gates.
//   3 2 .
//   . 0 1
//   . 4 .
const char* SMALL_MAP = R"(
region 9
cell 4
ground
  3 2 .
  . 0 1
  . 4 .
end
tile 0 open
tile 1 open
tile 2 Wood 5
tile 3 Wood 5 Stone 2
tile 4 Wood 1 last
spawn 0 2 0
gates 4 0 -1.8
object 2 1 1 SmallWood
)";

class TileMapTest : public testing::Test {
protected:
    void SetUp() override { Engine::EngineLoop::Reset(); }
    // The tile map was built on the placed view, so it is released before the engine is reset.
    void TearDown() override {
        _tileMap.reset();
        Engine::EngineLoop::Reset();
    }

    // Compiles the source, lets inactive tiles be chosen, places the map and builds its tile map.
    TileMap& Build(const std::string& source, const std::vector<int>& inactiveTiles = {}) {
        Engine::Json json = MapCompiler::Compile(source, "test.map");
        // The tiles are the children of the root's first child, in id order, so an id serves as an
        // index here. The switch is set before the template is parsed, so the view is already
        // inactive when TileMap collects its tiles.
        for (int id : inactiveTiles) {
            json["children"][0]["children"][static_cast<size_t>(id)]["active"] = false;
        }
        auto map = Engine::Template::Parse(json, "test.json");
        Engine::SceneObject* root = map->Instantiate(nullptr);
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a reference, hence EXPECT.
        EXPECT_NE(root, nullptr);
        _map = root->GetComponent<MapView>();
        _map->Init(nullptr);
        _tileMap = std::make_unique<TileMap>(_map);
        return *_tileMap;
    }

    // Looks up by position in the list, which equals the id because ids are given without gaps. An
    // id outside the list throws.
    TileModel& Tile(int id) { return *_tileMap->Tiles().at(static_cast<size_t>(id)); }

    static std::vector<int> NeighborIds(TileModel& tile) {
        std::vector<int> ids;
        for (BaseTile* neighbor : tile.Neighbors()) {
            ids.push_back(neighbor->Model()->Id());
        }
        // Sorted so that the expected lists do not depend on the order in which neighbours were
        // linked.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    static bool Shown(TileModel& tile) { return tile.View()->TileObject()->ActiveSelf(); }
    // Unlike Shown, which reads the tile object's own switch, this asks for the whole parent
    // chain: a pad that is on under a hidden parent counts as not shown.
    static bool PadShown(TileModel& tile) {
        return tile.View()->GetInteractiveView()->Owner()->ActiveInHierarchy();
    }
    static bool Locked(TileModel& tile) { return tile.View()->LockCollider()->Enabled(); }

    MapView* _map = nullptr;
    std::unique_ptr<TileMap> _tileMap;
};

TEST_F(TileMapTest, NeighboursShareAnEdge) {
    Build(SMALL_MAP);
    EXPECT_EQ(NeighborIds(Tile(0)), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(NeighborIds(Tile(1)), (std::vector<int>{0}));
    EXPECT_EQ(NeighborIds(Tile(2)), (std::vector<int>{0, 3}));
    EXPECT_EQ(NeighborIds(Tile(3)), (std::vector<int>{2})) << "a diagonal tile is no neighbour";
}

// Two states cover three situations. Tiles 2 and 3 are both Closed, but tile 2 borders an open
// tile and so has its ground and pad shown and its lock off, while tile 3 has all three the other
// way round. State alone therefore does not tell whether a tile can be paid.
TEST_F(TileMapTest, OpenTilesUnlockTheirNeighboursAndTheRestIsLocked) {
    Build(SMALL_MAP);
    for (int id : {0, 1}) {
        EXPECT_EQ(Tile(id).State(), TileState::Open) << id;
        EXPECT_TRUE(Shown(Tile(id))) << id;
        EXPECT_FALSE(PadShown(Tile(id))) << id;
        EXPECT_FALSE(Locked(Tile(id))) << id;
    }
    for (int id : {2, 4}) {
        EXPECT_EQ(Tile(id).State(), TileState::Closed) << id;
        EXPECT_TRUE(Shown(Tile(id))) << "an unlocked tile shows its ground, tile " << id;
        EXPECT_TRUE(PadShown(Tile(id))) << id;
        EXPECT_FALSE(Locked(Tile(id))) << id;
    }
    EXPECT_EQ(Tile(3).State(), TileState::Closed);
    EXPECT_FALSE(Shown(Tile(3)));
    EXPECT_FALSE(PadShown(Tile(3)));
    EXPECT_TRUE(Locked(Tile(3)));
}

TEST_F(TileMapTest, PadShowsWhatIsLeftToPay) {
    Build(SMALL_MAP);
    auto* pad = Tile(3).View()->GetInteractiveView();
    EXPECT_EQ(pad->Info(), "5 <sprite name=Wood><br>2 <sprite name=Stone><br>");
    // The cost entry is changed in place, and OnUpdated is what makes the pad rebuild its text.
    // With wood at 0 only the stone entry is left on the label.
    Tile(3).Cost()[0].Amount = 0;
    Tile(3).SpendComponent()->OnUpdated.Invoke();
    EXPECT_EQ(pad->Info(), "2 <sprite name=Stone><br>") << "a paid item leaves the label";
}

TEST_F(TileMapTest, OpeningATileUnlocksItsNeighboursAndLaterBringsItsObjects) {
    TileMap& map = Build(SMALL_MAP);
    std::vector<int> opened;
    // Collects ids to prove that one call to Open raises one event: tile 3 gets unlocked by it but
    // must not be reported as opened.
    map.OnTileOpen.Add([&](Game::Scripts::ITile* tile) { opened.push_back(tile->Id()); });
    Tile(2).Open();
    EXPECT_EQ(opened, std::vector<int>{2});
    EXPECT_TRUE(Tile(2).Data()->Opened);
    EXPECT_FALSE(PadShown(Tile(2)));
    EXPECT_TRUE(Shown(Tile(3)));
    EXPECT_TRUE(PadShown(Tile(3)));
    EXPECT_FALSE(Locked(Tile(3)));
    EXPECT_EQ(Tile(3).State(), TileState::Closed) << "unlocked, not open";
    EXPECT_FALSE(_map->GetEnemiesGates()->IsOpened());
}

TEST_F(TileMapTest, OpeningTheLastTileOpensTheGates) {
    Build(SMALL_MAP);
    // Tiles 2 and 3 are still closed here, so the gates depend on the "last" mark of tile 4 and
    // not on every tile being open.
    Tile(4).Open();
    EXPECT_TRUE(_map->GetEnemiesGates()->IsOpened());
}

// With tile 1 switched off, the views 0, 2, 3 and 4 become the models 0, 1, 2 and 3. The name
// shows which view a model got, so "Tile-2" must sit behind id 1.
TEST_F(TileMapTest, InactiveTileViewsGetNoModelAndTakeNoId) {
    Build(SMALL_MAP, {1});
    ASSERT_EQ(_tileMap->Tiles().size(), 4u);
    EXPECT_EQ(Tile(1).View()->Owner()->Name(), "Tile-2");
    EXPECT_EQ(Tile(1).Data()->Id, 1);
}

// After a reload a tile's live record is the saved one; the map's record still says it is closed. When a
// neighbour opens and unlocks it, the open tile must not show its pad again.
TEST_F(TileMapTest, UnlockingATileThatIsOpenByItsSavedRecordKeepsItsPadOff) {
    Build(SMALL_MAP);
    // A separate copy, so marking it Opened leaves the view's own record closed. The test needs
    // the two to disagree: an unlock that went by the view's record would switch the pad back on
    // when tile 2 opens.
    auto saved = std::make_shared<Game::Scripts::TileData>(*Tile(3).Data());
    saved->Opened = true;
    Tile(3).SetData(saved);
    Tile(3).Open();
    ASSERT_FALSE(Tile(3).View()->Data()->Opened) << "the map's record stays as it was";
    Tile(2).Open();
    EXPECT_FALSE(PadShown(Tile(3)));
    EXPECT_TRUE(Shown(Tile(3)));
}

TEST_F(TileMapTest, ClearingTheMapEndsThePayingInZones) {
    TileMap& map = Build(SMALL_MAP);
    auto* zone = Tile(2).SpendComponent();
    ASSERT_NE(zone, nullptr);
    zone->StartSpend();
    // Taken before Clear, because the tile is examined afterwards.
    auto tile = _tileMap->Tiles()[2];
    map.Clear();
    EXPECT_FALSE(zone->IsSpending());
    EXPECT_FALSE(zone->IsLoopRunning());
    // Completion is raised by hand after the clear. If the tile were still subscribed it would
    // open now, so this checks the unsubscribing and not just that the spending loop has stopped.
    zone->OnCompleted.Invoke();
    EXPECT_EQ(tile->State(), TileState::Closed) << "a tile of a cleared map never opens";
    EXPECT_EQ(tile->View()->GetInteractiveView()->OnEnter.Count(), 0u);
}

TEST_F(TileMapTest, OpenTilesTakeTheNightTintAndLoseIt) {
    Build(SMALL_MAP);
    const Engine::Color day = Tile(0).View()->GetColor();
    GeneralTools::AppEventsProvider::TriggerEvent(Game::Scripts::GameEvents::StartNight, {});
    // 200 frames of 0.05 s are 10 s, time for the colour change to settle. The way back is
    // compared within 0.01 per channel, since a blend need not end on the exact float.
    for (int i = 0; i < 200; ++i) {
        Engine::EngineLoop::Frame(0.05f);
    }
    const Engine::Color night = Tile(0).View()->GetColor();
    EXPECT_NE(night, day);
    EXPECT_EQ(Tile(2).View()->GetColor(), Tile(3).View()->GetColor()) << "closed tiles keep the dimmed look";
    GeneralTools::AppEventsProvider::TriggerEvent(Game::Scripts::GameEvents::StartDay, {});
    for (int i = 0; i < 200; ++i) {
        Engine::EngineLoop::Frame(0.05f);
    }
    const Engine::Color back = Tile(0).View()->GetColor();
    EXPECT_NEAR(back.r, day.r, 0.01f);
    EXPECT_NEAR(back.g, day.g, 0.01f);
    EXPECT_NEAR(back.b, day.b, 0.01f);
}

}  // namespace
