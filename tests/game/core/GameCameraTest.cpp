/*
 * Checks that the camera rig from the Scene/GameCamera template follows the player along the map's
 * yaw, can be turned to a target, and leaves no stale static pointers once destroyed. A temporary
 * asset folder supplies the yaw through its own GameBalance.json and links to the finished assets
 * for the rest. It has to be in place before the template is instantiated, and its destructor
 * restores the usual asset root. Positions and directions are read after engine frames have run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "game/core/balance/GameBalance.h"
#include "game/session/GameCamera.h"

namespace {

using Engine::SceneObject;
using Game::Scripts::GameBalance;
using Game::Scripts::GameCamera;

// The finished assets with a balance that only sets the map's yaw.
class YawAssets {
public:
    explicit YawAssets(float yaw) {
        // The process id keeps test programs that run at the same time out of each other's folder.
        _root = std::filesystem::temp_directory_path() / ("frontier-camera-" + std::to_string(::getpid()));
        // The tests of one process share this name, and an aborted run may have left a folder
        // behind, so it starts empty.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        for (const auto& entry : std::filesystem::directory_iterator(FRONTIER_ASSET_DIR)) {
            // The balance must not be linked: the stream below would follow the link and overwrite
            // the real asset.
            if (entry.path().filename() != "GameBalance.json") {
                std::filesystem::create_symlink(entry.path(), _root / entry.path().filename());
            }
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the root changes and anything reads it.
        std::ofstream(_root / "GameBalance.json") << "{\"YMapRotate\": " << yaw << "}";
        Engine::Resources::SetRoot(_root);
        GameBalance::Reset();
        Engine::Templates::Reset();
    }
    ~YawAssets() {
        // The scene ends while its assets are still in place; then the root moves back, and the
        // folder goes last.
        Engine::EngineLoop::Reset();
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
        std::error_code ignored;
        // The error_code form reports failure without throwing, which a destructor must not do.
        // Links are removed as links, so the finished assets stay.
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    YawAssets(const YawAssets&) = delete;
    YawAssets& operator=(const YawAssets&) = delete;

private:
    std::filesystem::path _root;
};

// Drops the height and rescales to length 1, so that a dot product compares headings. The input
// must not be vertical, as a zero vector cannot be normalized.
glm::vec3 Flat(const glm::vec3& v) {
    return glm::normalize(glm::vec3(v.x, 0.0f, v.z));
}

class GameCameraYawTest : public ::testing::TestWithParam<float> {};

TEST_P(GameCameraYawTest, FollowsThePlayerLookingTheWayADragUpWalks) {
    const float yaw = GetParam();
    YawAssets assets(yaw);
    SceneObject* rig = Engine::Templates::Instantiate("Scene/GameCamera", nullptr);
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(GameCamera::Instance(), rig->GetComponent<GameCamera>());
    ASSERT_NE(GameCamera::RenderCamera(), nullptr);
    EXPECT_NE(GameCamera::RenderCamera()->Owner(), rig) << "the drawing camera sits below the rig";

    SceneObject* player = SceneObject::Create("Player");
    player->GetTransform()->SetPosition({3.0f, 0.0f, -4.0f});
    GameCamera::Instance()->Follow(player->GetTransform(), false);
    Engine::EngineLoop::Frame(1.0f / 60.0f);
    // Moving the player between two frames makes the checks depend on the rig following, not just
    // on where it was first placed.
    player->GetTransform()->SetPosition({5.0f, 0.0f, 1.0f});
    Engine::EngineLoop::Frame(1.0f / 60.0f);

    // A drag straight up the screen walks along +Z turned by the map's yaw.
    const glm::vec3 walk = Engine::QuaternionFromEuler({0.0f, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 forward = GameCamera::RenderCamera()->GetTransform()->Forward();
    // For a unit vector this means more than 30 degrees below the horizon.
    EXPECT_LT(forward.y, -0.5f) << "the camera looks down";
    // Both vectors have length 1, so a dot product of 1 means the same heading; the tolerance
    // allows a little under one degree. At yaw 0 the walk is +Z, at 45 about (0.707, 0, 0.707).
    EXPECT_NEAR(glm::dot(Flat(forward), walk), 1.0f, 1e-4f);
    // It stands behind the player, seen along the walking direction.
    const glm::vec3 toPlayer = player->GetTransform()->Position() - rig->GetTransform()->Position();
    EXPECT_NEAR(glm::dot(Flat(toPlayer), walk), 1.0f, 1e-4f);
    EXPECT_EQ(GameCamera::Instance()->FollowCamera()->LookAt(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MapYaw, GameCameraYawTest, ::testing::Values(0.0f, 45.0f, 200.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // The cast gives names such as Yaw45. The float's own text,
                             // 45.000000, contains a dot, which GoogleTest does not accept in a
                             // test name.
                             return "Yaw" + std::to_string(static_cast<int>(info.param));
                         });

TEST(GameCameraTest, LookAtTurnsTheRigToTheTargetAndADestroyedRigIsGone) {
    YawAssets assets(0.0f);
    SceneObject* rig = Engine::Templates::Instantiate("Scene/GameCamera", nullptr);
    ASSERT_NE(rig, nullptr);
    SceneObject* target = SceneObject::Create("Target");
    target->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    GameCamera::Instance()->LookAt(target->GetTransform());
    Engine::EngineLoop::Frame(1.0f / 60.0f);
    const glm::vec3 toTarget =
        glm::normalize(target->GetTransform()->Position() - rig->GetTransform()->Position());
    // Compares the full direction including height, unlike the yaw test, so the rig has to tilt
    // towards the target as well as turn.
    EXPECT_NEAR(glm::dot(rig->GetTransform()->Forward(), toTarget), 1.0f, 1e-4f);

    Engine::Scene::DestroyImmediate(rig);
    // The static accessors have to return null after the rig is gone, or later callers would use a
    // destroyed object.
    EXPECT_EQ(GameCamera::Instance(), nullptr);
    EXPECT_EQ(GameCamera::RenderCamera(), nullptr);
}

}  // namespace
