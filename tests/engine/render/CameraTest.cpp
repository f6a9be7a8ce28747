/*
 * Checks how a camera maps world points to the screen and back, which camera counts as the main
 * one, and how a follow rig moves. Simple views are compared with values worked out by hand, round
 * trips with their own starting point, and changed cameras with a second camera built directly in
 * the changed state. The rig tests move the target first and then run frames, since the rig
 * catches up during a frame.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::Camera;
using Engine::SceneObject;

// Compares each component by absolute difference, so the tolerance is in the units of the values
// passed: pixels for screen points, world units for positions.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

class CameraTest : public FrontierTest::RenderTest {
protected:
    Camera* MakeCamera(glm::vec3 position, glm::vec3 euler) {
        SceneObject* object = SceneObject::Create("Camera");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PointStraightAheadIsAtTheScreenCentreAtItsDistance) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    // (400, 300) is the middle of an 800 by 600 screen. The third component is the distance in
    // front of the camera in world units, not a depth between 0 and 1.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {400, 300, 10});
    ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
}

TEST_F(CameraTest, RightAndUpInTheWorldAreRightAndUpOnTheScreen) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    const glm::vec3 right = camera->WorldToScreenPoint({1, 0, 10});
    const glm::vec3 up = camera->WorldToScreenPoint({0, 1, 10});
    EXPECT_GT(right.x, 400.0f);
    EXPECT_NEAR(right.y, 300.0f, 1e-3f);
    // Screen y grows upward, so a higher point in the world has a larger y.
    EXPECT_GT(up.y, 300.0f);
}

// A camera pose and a world point. The point must lie in front of the camera, because the ray test
// expects the ray to run toward it.
struct RoundTripCase {
    const char* Name;
    glm::vec3 CameraPosition;
    glm::vec3 CameraEuler;
    glm::vec3 World;
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTripTest, ScreenToWorldUndoesWorldToScreen) {
    const RoundTripCase& c = GetParam();
    Camera* camera = MakeCamera(c.CameraPosition, c.CameraEuler);
    const glm::vec3 screen = camera->WorldToScreenPoint(c.World);
    // The screen point carries its distance in z, and without that the way back to a single world
    // point would be ambiguous.
    ExpectNear(camera->ScreenToWorldPoint(screen), c.World, 2e-3f);
    const Engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
    // The ray gets only x and y, so just its direction can be checked. Measuring from the ray's
    // own origin makes the test hold wherever along the line the ray starts.
    const glm::vec3 toPoint = glm::normalize(c.World - ray.Origin);
    ExpectNear(ray.Direction, toPoint, 2e-3f);
}

// In Turned, a yaw of 225 degrees faces the camera at (5, 2, 5) toward negative x and z, which
// puts (0, 1, 0) in front of it.
INSTANTIATE_TEST_SUITE_P(Views, CameraRoundTripTest,
                         ::testing::Values(RoundTripCase{"Level", {0, 0, 0}, {0, 0, 0}, {2, -1, 8}},
                                           RoundTripCase{"LookingDown", {0, 15, -12}, {48, 0, 0}, {3, 0, 2}},
                                           RoundTripCase{"Turned", {5, 2, 5}, {10, 225, 0}, {0, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A camera that has already projected once must follow every later change of what it sees through.
struct CameraChange {
    const char* Name;
    void (*Apply)(Camera& camera);
};

class CameraChangeTest : public FrontierTest::RenderTest,
                         public ::testing::WithParamInterface<CameraChange> {};

TEST_P(CameraChangeTest, ProjectionFollowsTheChange) {
    SceneObject* rig = SceneObject::Create("Rig");
    // The camera hangs under a rig so that cases can move the parent while the camera's own local
    // values stay the same.
    SceneObject* object = SceneObject::Create("Camera", rig->GetTransform());
    object->GetTransform()->SetLocalPosition({0, 2, -5});
    Camera* camera = object->AddComponent<Camera>();
    const glm::vec3 point(1, 1, 8);
    const glm::vec3 before = camera->WorldToScreenPoint(point);
    GetParam().Apply(*camera);

    // A camera made afresh in the changed state is the reference.
    SceneObject* fresh = SceneObject::Create("Fresh");
    // The world pose is copied onto an object without a parent, so the reference reaches the same
    // view without depending on the hierarchy.
    fresh->GetTransform()->SetPositionAndRotation(object->GetTransform()->Position(),
                                                  object->GetTransform()->Rotation());
    Camera* reference = fresh->AddComponent<Camera>();
    reference->SetFieldOfView(camera->FieldOfView());
    reference->SetClipPlanes(camera->NearClip(), camera->FarClip());
    const glm::vec3 after = camera->WorldToScreenPoint(point);
    // Guards the comparison below: the change must really shift the point on the screen.
    EXPECT_NE(before, after);
    ExpectNear(after, reference->WorldToScreenPoint(point));
    ExpectNear(camera->ScreenToWorldPoint(after), point);
}

// ScreenSize ignores its camera because the size is global. It takes the aspect ratio from about
// 1.33 to 1.71, and the reference picks it up without being told.
INSTANTIATE_TEST_SUITE_P(
    Changes, CameraChangeTest,
    ::testing::Values(CameraChange{"OwnMove",
                                   [](Camera& c) {
                                       c.GetTransform()->SetPosition({3, 1, -4});
                                   }},
                      CameraChange{"ParentMove",
                                   [](Camera& c) {
                                       c.GetTransform()->Parent()->SetPosition({-2, 0, 1});
                                   }},
                      CameraChange{"ParentTurn",
                                   [](Camera& c) {
                                       c.GetTransform()->Parent()->SetEulerAngles({0, 20, 0});
                                   }},
                      CameraChange{"FieldOfView", [](Camera& c) { c.SetFieldOfView(35.0f); }},
                      CameraChange{"ScreenSize", [](Camera&) { Engine::Screen::SetSize(1024, 600); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
    Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::Main(), first);
    Camera* tagged = MakeCamera({0, 0, 0}, {0, 0, 0});
    tagged->Owner()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    // A disabled camera is passed over even when it has the tag, so the choice falls back to the
    // first one.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
}

TEST_F(CameraTest, FollowRigKeepsItsOffsetAndLooksAtItsTarget) {
    SceneObject* target = SceneObject::Create("Player");
    SceneObject* rigObject = SceneObject::Create("Rig");
    auto* rig = rigObject->AddComponent<Engine::FollowCamera>();
    rig->SetOffset({0, 10, -8});
    rig->SetFollow(target->GetTransform());
    target->GetTransform()->SetPosition({3, 0, 4});
    Frames();
    // Target (3, 0, 4) plus offset (0, 10, -8) gives (3, 10, -4).
    ExpectNear(rigObject->GetTransform()->Position(), {3, 10, -4});

    rig->SetLookAt(target->GetTransform());
    Frames();
    // From the rig at (3, 10, -4) to the target at (3, 0, 4) is (0, -10, 8), scaled here to length
    // one.
    ExpectNear(rigObject->GetTransform()->Forward(), glm::normalize(glm::vec3(0, -10, 8)));
}

TEST_F(CameraTest, DampedRigClosesTheSameShareOfTheGapPerTimeConstant) {
    SceneObject* target = SceneObject::Create("Player");
    SceneObject* rigObject = SceneObject::Create("Rig");
    auto* rig = rigObject->AddComponent<Engine::FollowCamera>();
    // With no offset the rig starts at 0 and heads for 10, so its x is the distance covered.
    rig->SetOffset({0, 0, 0});
    rig->SetFollow(target->GetTransform());
    rig->SetDamping(0.5f);
    target->GetTransform()->SetPosition({10, 0, 0});
    // 30 frames of 1/60 s are one time constant: 1 - 1/e of the way.
    Frames(30);
    // The expected x is about 6.32. Blending by a fixed 1/30 of the gap each frame would reach
    // about 6.38, which the tolerance of 0.05 rejects.
    EXPECT_NEAR(rigObject->GetTransform()->Position().x, 10.0f * (1.0f - std::exp(-1.0f)), 0.05f);
}

}  // namespace
