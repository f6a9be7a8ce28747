/*
 * Checks how rigid bodies, static colliders and transforms stay in step with each other. Tests
 * build a ball with a rigid body, and sometimes a wall without one, change velocity, force, layer
 * or transform, advance the world in steps of 0.02 seconds and compare positions. Movement happens
 * on the ground plane, with height left to the transform. Several tests query straight after a
 * transform change, so the world must follow such changes before the next step. The fixture resets
 * the engine after each test, which is why the objects are not deleted by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::EngineLoop;
using Engine::ForceMode;
using Engine::Physics;
using Engine::Rigidbody;
using Engine::SceneObject;

class RigidbodyTest : public ::testing::Test {
protected:
    void TearDown() override { EngineLoop::Reset(); }

    // The rigid body is added before the sphere, so the collider finds a body to attach to when it
    // joins.
    static Rigidbody* Body(glm::vec3 position, float radius = 0.5f) {
        SceneObject* object = SceneObject::Create("body");
        object->GetTransform()->SetPosition(position);
        auto* body = object->AddComponent<Rigidbody>();
        object->AddComponent<Engine::SphereCollider>()->SetRadius(radius);
        return body;
    }

    // Has no rigid body, so the wall stays put when something pushes against it.
    static SceneObject* Wall(glm::vec3 position, glm::vec3 size) {
        SceneObject* wall = SceneObject::Create("wall");
        wall->GetTransform()->SetPosition(position);
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return wall;
    }
};

TEST_F(RigidbodyTest, VelocityMovesTheTransformOnTheGroundPlaneOnly) {
    Rigidbody* body = Body({0, 3, 0});
    body->SetVelocity({2, 7, -1});
    // 50 frames of 0.02 make one second, so the distance moved equals the velocity: 2 along x and
    // -1 along z. The 7 along y is dropped, and the height stays 3.
    for (int i = 0; i < 50; ++i) {
        EngineLoop::Frame(0.02f);
    }
    const glm::vec3 position = body->GetTransform()->Position();
    EXPECT_NEAR(position.x, 2.0f, 1e-3f);
    EXPECT_NEAR(position.y, 3.0f, 1e-6f);
    EXPECT_NEAR(position.z, -1.0f, 1e-3f);
    EXPECT_EQ(body->Velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMass) {
    struct Case {
        ForceMode Mode;
        float Mass;
        float ExpectedSpeed;  // after one 0.02 s step for forces
    };
    // With a push of 10 and a mass of 2, an impulse gives 10 / 2 = 5 and a velocity change gives
    // 10 whatever the mass. A force acts over the step, 10 / 2 * 0.02 = 0.1, and an acceleration
    // does so without the mass, 10 * 0.02 = 0.2.
    const Case cases[] = {{ForceMode::Impulse, 2.0f, 5.0f},
                          {ForceMode::VelocityChange, 2.0f, 10.0f},
                          {ForceMode::Force, 2.0f, 0.1f},
                          {ForceMode::Acceleration, 2.0f, 0.2f}};
    for (const Case& c : cases) {
        Rigidbody* body = Body({0, 0, 0});
        body->SetMass(c.Mass);
        body->AddForce({10, 0, 0}, c.Mode);
        Physics::Simulate(0.02f);
        EXPECT_NEAR(body->Velocity().x, c.ExpectedSpeed, 1e-4f) << Engine::EnumName(c.Mode);
        // Each case puts its ball at the origin, so the previous one has to go or the two would
        // overlap.
        EngineLoop::Reset();
    }
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesButFollowsVelocity) {
    Rigidbody* body = Body({0, 0, 0});
    body->SetKinematic(true);
    body->AddForce({10, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->Velocity().x, 0.0f);
    body->SetVelocity({0, 0, 5});
    Physics::Simulate(0.02f);
    // One step at speed 5 covers 5 * 0.02 = 0.1.
    EXPECT_NEAR(body->GetTransform()->Position().z, 0.1f, 1e-5f);
}

TEST_F(RigidbodyTest, SolidWallStopsDynamicBody) {
    Wall({3, 0, 0}, {1, 1, 10});
    Rigidbody* body = Body({0, 0, 0});
    for (int i = 0; i < 100; ++i) {
        // Set again before each step because the contact takes the speed away. The ball keeps
        // pushing for 100 steps, enough to travel 10 units if the wall let it through.
        body->SetVelocity({5, 0, 0});
        Physics::Simulate(0.02f);
    }
    // The wall's near face is at 2.5 and the ball's radius 0.5.
    EXPECT_NEAR(body->GetTransform()->Position().x, 2.0f, 0.02f);
}

TEST_F(RigidbodyTest, IgnoredLayersPassThroughWalls) {
    Wall({3, 0, 0}, {1, 1, 10})->SetLayer(7);
    Rigidbody* body = Body({0, 0, 0});
    body->Owner()->SetLayer(6);
    Physics::IgnoreLayerCollision(6, 7);
    body->SetVelocity({5, 0, 0});
    for (int i = 0; i < 100; ++i) {
        Physics::Simulate(0.02f);
    }
    // Two seconds at speed 5 lead to x = 10, well past the wall between 2.5 and 3.5. The velocity
    // is set only once, so any contact would show as a shortfall.
    EXPECT_NEAR(body->GetTransform()->Position().x, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsAndKeepsVelocity) {
    Rigidbody* body = Body({0, 0, 0});
    body->SetVelocity({1, 0, 0});
    Physics::Simulate(0.02f);
    // The first step has already moved the ball to 0.02. Setting the transform replaces that
    // position, and the next step adds 1 * 0.02 to the new one, giving 10.02.
    body->GetTransform()->SetPosition({10, 1, 10});
    Physics::Simulate(0.02f);
    const glm::vec3 position = body->GetTransform()->Position();
    EXPECT_NEAR(position.x, 10.02f, 1e-4f);
    EXPECT_NEAR(position.y, 1.0f, 1e-6f);
    EXPECT_NEAR(position.z, 10.0f, 1e-4f);
}

TEST_F(RigidbodyTest, MovedStaticColliderIsFoundAtItsNewPlace) {
    SceneObject* wall = Wall({0, 0, 0}, {1, 1, 1});
    wall->GetTransform()->SetPosition({20, 0, 0});
    // No step runs between the move and the queries, so the static collider must be placed anew by
    // then.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 0.1f).size(), 1u);
}

TEST_F(RigidbodyTest, VelocitySetWhileDisabledAppliesOnEnable) {
    Rigidbody* body = Body({0, 0, 0});
    body->Owner()->SetActive(false);
    // The velocity has to be remembered while the body is out of the world: after activation one
    // step covers 3 * 0.02 = 0.06.
    body->SetVelocity({0, 0, 3});
    body->Owner()->SetActive(true);
    Physics::Simulate(0.02f);
    EXPECT_NEAR(body->GetTransform()->Position().z, 0.06f, 1e-5f);
}

TEST_F(RigidbodyTest, ChildColliderMovesWithTheBodyAndFollowsItsLocalPlacement) {
    // The body's own sphere is kept small so that it stays out of the queries around the tool.
    Rigidbody* body = Body({0, 0, 0}, 0.1f);
    SceneObject* tool = SceneObject::Create("tool", body->GetTransform());
    tool->GetTransform()->SetLocalPosition({0, 0, 2});
    tool->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
    body->SetVelocity({1, 0, 0});
    for (int i = 0; i < 50; ++i) {
        Physics::Simulate(0.02f);
    }
    // After one second the body is at x = 1, which puts the tool, 2 ahead on z, at (1, 0, 2).
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 2}, 0.05f).size(), 1u);
    // An animation swings the tool to the side.
    tool->GetTransform()->SetLocalPosition({2, 0, 0});
    // The new local place gives (1 + 2, 0, 0) in the world, and it must count without another
    // step.
    EXPECT_TRUE(Physics::OverlapSphere({1, 0, 2}, 0.05f).empty());
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.05f).size(), 1u);
}

TEST_F(RigidbodyTest, ColliderPutUnderARigidBodyMovesWithIt) {
    Rigidbody* body = Body({0, 0, 0}, 0.1f);
    SceneObject* item = SceneObject::Create("item");
    item->GetTransform()->SetPosition({0, 0, 1});
    item->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
    // The item joined the world as a static collider. Taking a parent with a rigid body must move
    // it over to that body while keeping its offset of 1 along z.
    item->GetTransform()->SetParent(body->GetTransform());
    body->SetVelocity({1, 0, 0});
    for (int i = 0; i < 50; ++i) {
        Physics::Simulate(0.02f);
    }
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 1}, 0.05f).empty());
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 1}, 0.05f).size(), 1u);
    EXPECT_EQ(item->GetComponent<Engine::SphereCollider>()->AttachedRigidbody(), body);
}

TEST_F(RigidbodyTest, TurningTheObjectTurnsBoxesAndCapsules) {
    SceneObject* beam = SceneObject::Create("beam");
    beam->AddComponent<Engine::BoxCollider>()->SetSize({4, 1, 0.5f});
    SceneObject* log = SceneObject::Create("log");
    log->GetTransform()->SetPosition({10, 0, 0});
    auto* capsule = log->AddComponent<Engine::CapsuleCollider>();
    // Direction 0 lays the capsule along x, so it reaches 2 units to each side of its centre at x
    // = 10.
    capsule->SetDirection(0);
    capsule->SetHeight(4.0f);
    capsule->SetRadius(0.25f);
    EXPECT_EQ(Physics::OverlapSphere({1.8f, 0, 0}, 0.05f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({11.8f, 0, 0}, 0.05f).size(), 1u);
    // A quarter turn about y swings the long axes from x to z. The beam is then only 0.25 deep on
    // each side along x, so the point at 1.8 is free, while both shapes reach 2 along z.
    beam->GetTransform()->SetEulerAngles({0, 90, 0});
    log->GetTransform()->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Physics::OverlapSphere({1.8f, 0, 0}, 0.05f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, -1.8f}, 0.05f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 1.8f}, 0.05f).size(), 1u);
}

TEST_F(RigidbodyTest, BoundsFollowScaleAndHeight) {
    SceneObject* tile = SceneObject::Create("tile");
    tile->GetTransform()->SetPosition({1, 2, 3});
    tile->GetTransform()->SetLocalScale({2, 3, 2});
    auto* box = tile->AddComponent<Engine::BoxCollider>();
    box->SetSize({1, 0.5f, 1});
    box->SetCenter({0, 0.25f, 0});
    // Size and centre offset are both scaled: the height is 0.5 * 3 = 1.5, the centre is at 2 +
    // 0.25 * 3 = 2.75, and the bottom is at 2.75 - 0.75 = 2.
    const Engine::ColliderBounds bounds = box->Bounds();
    EXPECT_NEAR(bounds.Size.x, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.Size.y, 1.5f, 1e-5f);
    EXPECT_NEAR(bounds.Center.y, 2.75f, 1e-5f);
    EXPECT_NEAR(bounds.Min().y, 2.0f, 1e-5f);
}

}  // namespace
