/*
 * Holds the built maps of regions 1 to 3 against the map sources they come from. Both tests parse
 * a region's source and instantiate the finished template of the same region, so the asset build
 * has to run first. One compares the tiles with the source one by one, and the other pushes a
 * sphere against the borders of the map. In both, the view is initialised before a TileMap is made
 * over it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/events/AppEventsProvider.h"
#include "game/presentation/views/MapView.h"
#include "game/world/TileMap.h"
#include "tools/lib/MapCompiler.h"

namespace {

using Game::Scripts::MapCompiler;
using Game::Scripts::TileState;

// A file that cannot be opened gives an empty text here, not an error.
std::string ReadSource(int region) {
    const auto path = std::filesystem::path(FRONTIER_SOURCE_DIR) / "data" / "maps" /
                      ("loc-" + std::to_string(region) + ".map");
    std::ifstream stream(path);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The parameter is the region's number. The engine is reset on both sides of a test, so the scene
// of one region does not reach the next.
class RegionMapsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override { Engine::EngineLoop::Reset(); }
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

// The finished map loads, and its tiles are the source's: as many, in id order, open where the source says,
// every closed tile next to an open one unlocked and the rest locked.
TEST_P(RegionMapsTest, CompiledMapHasTheSourcesTiles) {
    const int region = GetParam();
    const auto source = MapCompiler::Parse(ReadSource(region), "loc-" + std::to_string(region) + ".map");
    Engine::SceneObject* root = Engine::Templates::Instantiate("Maps/loc-" + std::to_string(region), nullptr);
    ASSERT_NE(root, nullptr) << "the asset build must have made Maps/loc-" << region;
    auto* view = root->GetComponent<Game::Scripts::MapView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Id(), region);
    ASSERT_NE(view->PlayerSpawnPoint(), nullptr);
    EXPECT_NE(view->GetEnemiesGates(), nullptr);

    view->Init(nullptr);
    Game::Scripts::TileMap map(view);
    // The loop below indexes both lists with the same id, so a difference in size has to stop the
    // test here.
    ASSERT_EQ(map.Tiles().size(), source.Tiles.size());
    int opened = 0;
    for (size_t id = 0; id < source.Tiles.size(); ++id) {
        const auto& tile = *map.Tiles()[id];
        EXPECT_EQ(tile.Id(), static_cast<int>(id));
        EXPECT_EQ(tile.View()->Owner()->Name(), MapCompiler::TileName(static_cast<int>(id)));
        EXPECT_EQ(tile.State() == TileState::Open, source.Tiles[id].Opened) << "tile " << id;
        opened += tile.State() == TileState::Open ? 1 : 0;
        bool nextToOpen = false;
        // Neighbours are read from the loaded map, not worked out from the source's grid. One open
        // neighbour is enough.
        for (auto* neighbor : tile.Neighbors()) {
            nextToOpen = nextToOpen || neighbor->Model()->State() == TileState::Open;
        }
        if (tile.State() == TileState::Closed) {
            // An unlocked tile has its lock collider off and its interactive view active, and a
            // locked one has both the other way round. The two have to change together.
            EXPECT_EQ(tile.View()->LockCollider()->Enabled(), !nextToOpen) << "tile " << id;
            EXPECT_EQ(tile.View()->GetInteractiveView()->Owner()->ActiveSelf(), nextToOpen) << "tile " << id;
        }
    }
    EXPECT_EQ(opened, 2) << "every region starts with two open tiles";
}

// A character that runs in any direction across a fully opened map ends on ground: the edge walls hold it
// where the grid has no tile and all around the grid.
TEST_P(RegionMapsTest, NobodyWalksOffTheGround) {
    const int region = GetParam();
    const auto source = MapCompiler::Parse(ReadSource(region), "loc-" + std::to_string(region) + ".map");
    Engine::SceneObject* root = Engine::Templates::Instantiate("Maps/loc-" + std::to_string(region), nullptr);
    ASSERT_NE(root, nullptr);
    auto* view = root->GetComponent<Game::Scripts::MapView>();
    view->Init(nullptr);
    Game::Scripts::TileMap map(view);
    for (const auto& tile : map.Tiles()) {
        // The locks of closed tiles would stop the walker inside the map. With them off, it can
        // reach the outer border from the spawn point.
        tile->View()->LockCollider()->SetEnabled(false);
    }
    const glm::vec3 spawn = view->PlayerSpawnPoint()->Position();
    Engine::SceneObject* walker = Engine::SceneObject::Create("Walker");
    auto* body = walker->AddComponent<Engine::Rigidbody>();
    walker->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);

    // Turns a position back into grid coordinates, with the origin at the grid's centre and rows
    // growing towards -z. With 2 m cells and 4 columns, x = -3 gives -1.5 + 2 = 0.5, which is
    // column 0. Rounding is by floor, because a plain cast would turn -0.3 into column 0 and take
    // a point outside the grid for ground.
    const auto groundAt = [&](const glm::vec3& position) {
        const float column = position.x / source.Cell + static_cast<float>(source.Columns) / 2.0f;
        const float row = static_cast<float>(source.Rows) / 2.0f - position.z / source.Cell;
        for (const auto& tile : source.Tiles) {
            if (std::floor(column) == static_cast<float>(tile.Column) &&
                std::floor(row) == static_cast<float>(tile.Row)) {
                return true;
            }
        }
        return false;
    };
    for (int direction = 0; direction < 8; ++direction) {
        // The directions are 10, 55, 100 and so on up to 325 degrees. The extra 10 degrees keep
        // the runs off the grid's axes and diagonals, so the walker meets walls at a slant and
        // slides along them.
        const float angle = glm::radians(45.0f * static_cast<float>(direction) + 10.0f);
        const glm::vec3 velocity = 8.0f * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
        walker->GetTransform()->SetPosition(spawn);
        for (int frame = 0; frame < 150; ++frame) {
            // The velocity is set again in each frame because a collision changes it. Unhindered,
            // the walker would cover 8 * 0.05 = 0.4 m a frame, as much as its radius, and 60 m in
            // the 150 frames.
            body->SetVelocity(velocity);
            Engine::EngineLoop::Frame(0.05f);
        }
        const glm::vec3 end = walker->GetTransform()->Position();
        EXPECT_TRUE(groundAt(end)) << "running at " << 45 * direction + 10
                                   << " degrees ended off the ground at " << end.x << ", " << end.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionMapsTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Region" + std::to_string(info.param);
                         });

}  // namespace
