#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "framework/events/AppEventsProvider.h"
#include "game/presentation/views/MapView.h"
#include "game/world/TileMap.h"
#include "game/world/maps/MapCompiler.h"

namespace {

using Game::Scripts::MapCompiler;
using Game::Scripts::TileState;

std::string ReadSource(int region) {
    const auto path = std::filesystem::path(FRONTIER_SOURCE_DIR) / "data" / "maps" /
                      ("loc-" + std::to_string(region) + ".map");
    std::ifstream stream(path);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class RegionMapsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override { Engine::EngineLoop::Reset(); }
    void TearDown() override {
        Engine::EngineLoop::Reset();
        Engine::Templates::Reset();
        GeneralTools::AppEventsProvider::Reset();
    }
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
    ASSERT_EQ(map.Tiles().size(), source.Tiles.size());
    int opened = 0;
    for (size_t id = 0; id < source.Tiles.size(); ++id) {
        const auto& tile = *map.Tiles()[id];
        EXPECT_EQ(tile.Id(), static_cast<int>(id));
        EXPECT_EQ(tile.View()->Owner()->Name(), MapCompiler::TileName(static_cast<int>(id)));
        EXPECT_EQ(tile.State() == TileState::Open, source.Tiles[id].Opened) << "tile " << id;
        opened += tile.State() == TileState::Open ? 1 : 0;
        bool nextToOpen = false;
        for (auto* neighbor : tile.Neighbors()) {
            nextToOpen = nextToOpen || neighbor->Model()->State() == TileState::Open;
        }
        if (tile.State() == TileState::Closed) {
            EXPECT_EQ(tile.View()->LockCollider()->Enabled(), !nextToOpen) << "tile " << id;
            EXPECT_EQ(tile.View()->GetInteractiveView()->Owner()->ActiveSelf(), nextToOpen) << "tile " << id;
        }
    }
    EXPECT_EQ(opened, 2) << "every region starts with two open tiles";
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionMapsTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Region" + std::to_string(info.param);
                         });

}  // namespace
