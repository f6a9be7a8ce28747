// Ending a run while the player stands in a tree's reach: the tree's zone goes with the scene, and nothing
// it would set off (the player's tools changing, the gun coming out) may leave freed renderers in the
// engine's lists. The render after the reset walks those lists (a use after free that the sanitizer build
// reports).
#include <gtest/gtest.h>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tools/autoplay/GameSession.h"

namespace {

using GameSessionSupport::GameSession;

constexpr float WALK_LIMIT = 20.0f;

class TeardownTest : public testing::Test, public GameSession {};

TEST_F(TeardownTest, ResetWhileStandingInATreesReachLeavesNoRendererBehind) {
    StartGame();
    ASSERT_TRUE(Loaded());
    const auto tree = NearestStandingTree();
    ASSERT_TRUE(tree) << "no standing tree on the open tiles";
    ASSERT_TRUE(WalkTo(PositionOf(*tree), REACH, WALK_LIMIT));
    // A few swings, so the axe is out and the player is busy with the tree when the run ends.
    RunSeconds(1.0f);
    ASSERT_TRUE(Standing(*tree)) << "the tree must still stand: the player is in its reach at the reset";

    Engine::EngineLoop::Reset();
    EXPECT_TRUE(Engine::MeshRenderer::AllEnabled().empty()) << "every renderer left with the scene";
    // The next run's first frame: a camera walks the renderer list.
    Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    Engine::NullRenderer renderer;
    Engine::RenderSystem::Render(renderer);
    EXPECT_TRUE(renderer.Meshes().empty());
}

}  // namespace
