/*
 * Drives one MapModel through placing, parking and replacing its map, and through a delayed
 * callback that depends on a map being there. InitView places the map and Destroy gives it up; the
 * tests call Init before the first InitView.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/model/InvokeCallback.h"
#include "framework/pooling/Pool.h"
#include "game/session/MapModel.h"
#include "game/world/TileMap.h"

namespace Game::Scripts {
namespace {

class MapModelTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Runs after tests that placed nothing too, so Destroy has to cope with a missing map.
    void TearDown() override {
        Map->Destroy();
        Reset();
    }
    static void Reset() { Engine::EngineLoop::Reset(); }

    std::shared_ptr<MapModel> Map = std::make_shared<MapModel>();
};

TEST_F(MapModelTest, EveryLevelPlacesAFreshCopyOfTheRegionsMap) {
    Map->Init();
    Map->InitView(1);
    MapView* first = Map->View();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Owner()->ActiveInHierarchy());
    Map->InitBehaviors();
    ASSERT_NE(Map->Tiles(), nullptr);
    EXPECT_FALSE(Map->Tiles()->Tiles().empty());

    Map->Destroy();
    EXPECT_EQ(Map->View(), nullptr);
    EXPECT_EQ(Map->Tiles(), nullptr);
    EXPECT_FALSE(first->Owner()->ActiveInHierarchy()) << "the map is parked";

    Map->InitView(1);
    ASSERT_NE(Map->View(), nullptr);
    // The pointers can be compared because the first view still exists, parked.
    EXPECT_NE(Map->View(), first) << "a parked map is not taken again";
}

TEST_F(MapModelTest, EffectRemovalsWaitWhileNoMapIsPlaced) {
    Map->Init();
    int removed = 0;
    // The 5 s delay is shorter than either 6 s update, so the first one would fire the callback if
    // waiting were not tied to a placed map.
    Map->StartInvoke(this, GeneralTools::Model::InvokeCallback::FromFunction([&removed] { ++removed; }),
                     5.0f);
    Map->Update(6.0f);
    EXPECT_EQ(removed, 0);

    Map->InitView(1);
    Map->Update(6.0f);
    EXPECT_EQ(removed, 1);
}

TEST_F(MapModelTest, ARegionWithoutMapPlacesNothing) {
    Map->Init();
    Engine::LogCapture log;
    Map->InitView(99);
    EXPECT_EQ(Map->View(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't place the map Maps/loc-99"));
}

}  // namespace
}  // namespace Game::Scripts
