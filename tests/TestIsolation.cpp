// Every test starts from the finished asset folder with empty asset caches, whatever the test before it
// pointed them at, so no test depends on the order the suite runs in (CI runs it in parallel and shuffled
// runs must pass too).
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/render/Materials.h"
#include "engine/render/Sprites.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"

namespace {

class AssetIsolation : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
        // The pool and the template registry hold copies of loaded templates: they go with the cache.
        GeneralTools::Pooling::Pool::Reset();
        GeneralTools::Pooling::TemplateRegistry::Reset();
        Engine::Templates::Reset();
        Engine::Materials::Reset();
        Engine::Sprites::Reset();
        Game::Scripts::GameBalance::Reset();
    }
};

// The listener list owns the listener.
const bool INSTALLED = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new AssetIsolation);
    return true;
}();

}  // namespace
