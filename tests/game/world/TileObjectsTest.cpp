/*
 * Plays region 1 with the real map and balance and checks when the objects on its tiles get
 * models, and when they lose them. The fixture registers the game, map and object container
 * models; LoadRegion places the map, PayTile opens a tile through its pad, and Step advances
 * engine, map and objects together. The map source is parsed separately to count the placed
 * objects, so expected numbers come from the source and not from the code under test. A view
 * without a model stands for an object that has not been brought in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "game/core/combat/HealthComponent.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/session/GameModel.h"
#include "game/session/MapModel.h"
#include "game/world/InteractableObjectContainer.h"
#include "game/world/TileMap.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tools/lib/MapCompiler.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Model::Models;

// Region 1 as the game plays it: the finished map and balance, the game model with the region's records,
// the map model and the registered object container.
class TileObjectsTest : public GameCoreTestSupport::GameCoreTest {
protected:
    // The asset root is set before the balance, pool and templates are reset, so whatever is
    // loaded afterwards comes from the finished assets. The models are added after that.
    void SetUp() override {
        GameCoreTest::SetUp();
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
        GameBalance::Reset();
        ResetAssets();
        Game = Models::Add<GameModel>();
        Map = Models::Add<MapModel>();
        Objects = Models::Add<InteractableObjectContainer>();
        ReadSource();
    }

    // The map goes first, then the objects, then the pool and templates, and the base fixture
    // last. A level change in the tests below uses the same order for map and objects.
    void TearDown() override {
        Map->Destroy();
        Objects->DestroyAll();
        ResetAssets();
        GameCoreTest::TearDown();
    }

    static void ResetAssets() {
        GeneralTools::Pooling::Pool::Reset();
        Engine::Templates::Reset();
    }

    // The objects the source places, by tile id, in placement order.
    void ReadSource() {
        std::ifstream stream(std::filesystem::path(FRONTIER_SOURCE_DIR) / "data/maps/loc-1.map");
        std::ostringstream text;
        text << stream.rdbuf();
        const MapSource source = MapCompiler::Parse(text.str(), "loc-1.map");
        // One counter per tile, starting at 0, so a tile without objects still has an entry.
        // Placements of other kinds are not counted.
        PlacedObjects.assign(source.Tiles.size(), 0);
        for (const MapPlacementSource& placement : source.Placements) {
            if (placement.Kind == "object") {
                ++PlacedObjects[static_cast<size_t>(placement.Tile)];
            }
        }
    }

    // A level start: the region's map is placed and its tiles are built.
    void LoadRegion() {
        Map->InitView(1);
        Map->InitBehaviors();
        ASSERT_NE(Map->Tiles(), nullptr);
    }

    TileModel& Tile(int id) { return *Map->Tiles()->Tiles().at(static_cast<size_t>(id)); }
    // The list belongs to the tile of the map that is currently placed. A test that needs the
    // views after Map->Destroy() has to copy them first.
    const std::vector<Engine::Ref<BaseInteractableObject>>& ViewsOn(int id) {
        return Tile(id).View()->InteractableObjects();
    }

    // Engine frames with the map's and the objects' updates, as the game's frame loop runs them.
    void Step(float seconds) {
        // The small margin absorbs float rounding. Taking 0.05 from 0.2 four times may leave a
        // tiny rest, which would run a fifth frame if compared with 0.
        for (float left = seconds; left > 1e-4f; left -= FRAME) {
            Engine::EngineLoop::Frame(FRAME);
            Map->Update(FRAME);
            Objects->Update(FRAME);
        }
    }

    // Stands on the tile's pad until it opens (or 20 s have passed).
    void PayTile(int id) {
        // OnExit is never raised, so the payer stays on the pad. The loop ends with the frame in
        // which the tile opens, which lets a caller measure time from that moment to within one
        // frame.
        Tile(id).View()->GetInteractiveView()->OnEnter.Invoke(nullptr);
        for (int frame = 0; frame < 400 && Tile(id).State() != TileState::Open; ++frame) {
            Step(FRAME);
        }
        ASSERT_EQ(Tile(id).State(), TileState::Open) << "tile " << id << " was not paid";
    }

    // The models of the tile's objects: each listed view's bound model, in list order.
    std::vector<std::shared_ptr<InteractableObjectModel>> ModelsOn(int id) {
        std::vector<std::shared_ptr<InteractableObjectModel>> models;
        for (const auto& view : ViewsOn(id)) {
            // An empty view reference gives a null entry instead of being skipped, so positions
            // still match the tile's list.
            models.push_back(view ? view->Model() : nullptr);
        }
        return models;
    }

    static constexpr float FRAME = 0.05f;
    std::shared_ptr<GameModel> Game;
    std::shared_ptr<MapModel> Map;
    std::shared_ptr<InteractableObjectContainer> Objects;
    // Number of objects in the map source, indexed by tile id.
    std::vector<int> PlacedObjects;
};

TEST_F(TileObjectsTest, RegionOneBringsTheObjectsOfItsOpenTilesAtOnceAndLeavesTheOthersHidden) {
    LoadRegion();
    ASSERT_EQ(PlacedObjects[0] + PlacedObjects[1], 4) << "the source's starting pair has changed";
    ASSERT_EQ(Objects->Objects().size(), 4u) << "one model per object on the open tiles 0 and 1";
    // Runs on across both tiles, because the container lists the objects of tile 0 first and then
    // those of tile 1. The model ids cannot serve as this index, as they start again at 0 on each
    // tile.
    size_t next = 0;
    for (int id : {0, 1}) {
        const auto& views = ViewsOn(id);
        ASSERT_EQ(views.size(), static_cast<size_t>(PlacedObjects[static_cast<size_t>(id)]));
        for (size_t i = 0; i < views.size(); ++i) {
            const auto& model = Objects->Objects()[next++];
            EXPECT_EQ(model->View(), views[i].Get()) << "tile " << id << ", object " << i;
            EXPECT_EQ(views[i]->Model(), model);
            EXPECT_EQ(model->Id(), static_cast<int>(i)) << "ids restart on every tile";
            EXPECT_TRUE(model->IsOpened) << "trees open with their tile";
        }
    }

    // Lets the appearing finish, since a tree's interactive zone is checked below and has to be
    // active by then. No tile is paid, so the closed ones must still have hidden views without
    // models.
    Step(2.0f);
    for (size_t id = 0; id < PlacedObjects.size(); ++id) {
        const bool open = Tile(static_cast<int>(id)).State() == TileState::Open;
        for (const auto& view : ViewsOn(static_cast<int>(id))) {
            ASSERT_NE(view.Get(), nullptr);
            EXPECT_EQ(view->Model() != nullptr, open) << view->Owner()->Path();
            EXPECT_EQ(view->Owner()->ActiveSelf(), open) << view->Owner()->Path();
            if (open && view->GetInteractiveZone() != nullptr) {
                EXPECT_TRUE(view->GetInteractiveZone()->Owner()->ActiveSelf())
                    << "an appeared tree is in reach: " << view->Owner()->Path();
            }
        }
    }
}

TEST_F(TileObjectsTest, APaidTileBringsItsObjectsAThirdOfASecondAfterItOpens) {
    Game->AddResource(GameParamType::Wood, 50);
    LoadRegion();
    ASSERT_GT(PlacedObjects[2], 0);
    PayTile(2);
    EXPECT_EQ(Objects->Objects().size(), 4u) << "not at the moment it opens";
    // The tile opened somewhere within the last frame of PayTile, so after these four frames at
    // most 0.25 s have passed. The two frames that follow cover the moment when the objects
    // arrive.
    Step(0.2f);
    EXPECT_EQ(Objects->Objects().size(), 4u) << "not 0.25 s after it opened";
    Step(0.1f);
    ASSERT_EQ(Objects->Objects().size(), static_cast<size_t>(4 + PlacedObjects[2]));
    const auto models = ModelsOn(2);
    // New models are appended: the starting four hold the indices 0 to 3, so the first one of tile
    // 2 is at 4, while its own id is 0.
    EXPECT_EQ(models.front(), Objects->Objects()[4]);
    EXPECT_EQ(models.front()->Id(), 0);
    EXPECT_TRUE(ViewsOn(2).front()->Owner()->ActiveSelf()) << "the new tree shows";
    for (const auto& view : ViewsOn(3)) {
        EXPECT_EQ(view->Model(), nullptr) << "a tile that is only unlocked brings nothing";
        EXPECT_FALSE(view->Owner()->ActiveSelf());
    }
}

TEST_F(TileObjectsTest, AnObjectWhoseViewIsGoneIsLeftOutWithAnError) {
    Game->AddResource(GameParamType::Wood, 50);
    LoadRegion();
    ASSERT_EQ(PlacedObjects[2], 1);
    // Destroyed while tile 2 is still closed, before a model was made for it. The entry stays in
    // the tile's list without a view, and the "object 0" in the expected message is its position
    // there.
    Engine::Scene::DestroyImmediate(ViewsOn(2).front()->Owner());
    Engine::LogCapture log;
    PayTile(2);
    // Longer than the delay after opening, so the objects would have arrived by now. The single
    // object of tile 2 is left out and the count stays at the starting four.
    Step(0.5f);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Tile 2: object 0 of its list has no view and is left out"));
    EXPECT_EQ(Objects->Objects().size(), 4u);
}

// The next level (or a reload) places a fresh map: the old map is parked and the old objects dropped. No
// model may live on with a view of the parked map, and a tile the records say is open brings its objects
// at once.
TEST_F(TileObjectsTest, ALevelChangeDropsEveryObjectModelAndTheOpenedTilesBringTheirsAtOnceAgain) {
    Game->AddResource(GameParamType::Wood, 50);
    LoadRegion();
    PayTile(2);
    Step(0.5f);
    // A used-up tree whose regrowth timer runs, and a tree still appearing.
    {
        // The block limits the life of the tree pointer. It is a shared owner, and if it lived on,
        // its model could not expire and the check after the level change would fail.
        const auto tree = ModelsOn(0).front();
        ASSERT_NE(tree, nullptr);
        // Stops as soon as health reaches 0, with 20 hits as a limit so that a tree that takes no
        // damage fails the assertion below instead of looping forever.
        for (int hit = 0; hit < 20 && tree->Health()->CurrentHealth() > 0; ++hit) {
            tree->OnToolHit(nullptr);
        }
        ASSERT_EQ(tree->Health()->CurrentHealth(), 0);
    }
    // Weak pointers watch the models without keeping them alive, so expired() tells whether any
    // other owner is left.
    std::vector<std::weak_ptr<InteractableObjectModel>> oldModels(Objects->Objects().begin(),
                                                                  Objects->Objects().end());
    std::vector<Engine::Ref<BaseInteractableObject>> oldViews;
    // Tile 0 comes first, so front() is the view of the tree used up above; the last check of the
    // test relies on this.
    for (int id : {0, 1, 2}) {
        oldViews.insert(oldViews.end(), ViewsOn(id).begin(), ViewsOn(id).end());
    }
    const size_t objectsOnOpenTiles = Objects->Objects().size();

    Map->Destroy();
    Objects->DestroyAll();
    EXPECT_TRUE(Objects->Objects().empty());
    for (const auto& model : oldModels) {
        EXPECT_TRUE(model.expired()) << "nothing keeps an object model of the old map";
    }
    for (const auto& view : oldViews) {
        ASSERT_NE(view.Get(), nullptr) << "the old map is parked, not destroyed";
        EXPECT_EQ(view->Model(), nullptr);
    }

    LoadRegion();
    // Checked before any Step: objects that waited for the usual delay would be absent, and the
    // count would fall short by those of tile 2.
    EXPECT_EQ(Objects->Objects().size(), objectsOnOpenTiles) << "tile 2 is open by its record: no delay";
    for (const auto& model : Objects->Objects()) {
        EXPECT_NE(model->View(), nullptr);
        EXPECT_TRUE(model->View()->Owner()->ActiveInHierarchy()) << "only views of the new map are bound";
    }
    // The frames run with the new map in place. A regrowth timer that had survived the change
    // would fire in this time and switch the old tree's zone on again.
    Step(60.0f);  // past every regrowth time
    EXPECT_FALSE(oldViews.front()->GetInteractiveZone()->Owner()->ActiveSelf())
        << "the old used-up tree never regrows";
}

}  // namespace
}  // namespace Game::Scripts
