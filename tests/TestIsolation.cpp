// Every test starts from the finished asset folder and a clean world (an empty scene, empty asset caches
// and registries, default settings), whatever the test before it left or pointed the resources at, so no
// test depends on the order the suite runs in (CI runs it in parallel and shuffled runs must pass too).
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "game/core/balance/GameBalance.h"

namespace {

class AssetIsolation : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
        // Resets every engine and framework static through their reset hooks.
        Engine::EngineLoop::Reset();
        Game::Scripts::GameBalance::Reset();
    }
};

// The listener list owns the listener.
const bool INSTALLED = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new AssetIsolation);
    return true;
}();

}  // namespace
