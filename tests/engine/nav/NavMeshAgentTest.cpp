/*
 * Drives navigation agents over small meshes, frame by frame, and checks where they end up. The
 * fixture builds a field with a wall, and a helper places an agent on it, with or without a rigid
 * body. A destination starts as a pending path that resolves while frames run, so the tests step
 * the engine before they read distances or positions. The remaining tests cover stopping, warping,
 * crowding and disabling, and building a mesh from marked scene objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using Engine::EngineLoop;
using Engine::NavBox;
using Engine::NavMesh;
using Engine::NavMeshAgent;
using Engine::NavMeshPath;
using Engine::SceneObject;

constexpr float FRAME = 1.0f / 60.0f;

// Distance on the ground plane. Height is left out, so a small vertical offset of the agent does
// not count.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A 20 x 20 field with its top at y = 0, a wall across the middle (x in [-1, 1], z in [-6, 6]) and a small
// island far away that no path reaches.
class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each box is a centre followed by a full size. A centre at y = -0.5 with height 1 puts
        // the ground's top at 0. The island spans x from 38 to 42 while the field ends at 10.
        const std::vector<NavBox> ground{{{0, -0.5f, 0}, {20, 1, 20}, 0}, {{40, -0.5f, 0}, {4, 1, 4}, 0}};
        const std::vector<NavBox> walls{{{0, 1, 0}, {2, 2, 12}, 0}};
        ASSERT_TRUE(NavMesh::Build(ground, walls));
    }
    void TearDown() override { EngineLoop::Reset(); }

    static NavMeshAgent* Agent(glm::vec3 position, bool withBody = false) {
        SceneObject* object = SceneObject::Create("walker");
        object->GetTransform()->SetPosition(position);
        if (withBody) {
            object->AddComponent<Engine::Rigidbody>();
            object->AddComponent<Engine::CapsuleCollider>()->SetRadius(0.4f);
        }
        // The agent comes last because it joins the mesh as soon as it is enabled, so the position
        // and any body have to be in place by then.
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->SetRadius(0.4f);
        return agent;
    }

    // Runs frames until the agent has arrived or the time is up; checks it never walks through the wall.
    static void WalkUntilArrived(NavMeshAgent* agent, float seconds) {
        // Running out of time is not a failure here, and a failed assertion only leaves this
        // helper. Callers therefore check the final position themselves.
        for (float t = 0; t < seconds; t += FRAME) {
            EngineLoop::Frame(FRAME);
            const glm::vec3 p = agent->GetTransform()->Position();
            ASSERT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z) < 6.0f)
                << "inside the wall at " << p.x << ", " << p.z;
            // A small remaining distance is not enough: the agent must also have come to rest, or
            // a caller would measure it while it is still moving.
            if (!agent->PathPending() && agent->RemainingDistance() <= agent->StoppingDistance() + 0.05f &&
                glm::length(agent->Velocity()) < 0.05f) {
                return;
            }
        }
    }
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsWithinStoppingDistance) {
    // Both ways of moving an agent have to give the same result, so the whole walk is repeated for
    // each.
    for (const bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "steering a rigid body" : "moving the transform");
        NavMeshAgent* agent = Agent({-5, 0, 0}, withBody);
        agent->SetStoppingDistance(0.5f);
        const glm::vec3 target(5, 0, 0);
        ASSERT_TRUE(agent->SetDestination(target));
        EXPECT_TRUE(agent->PathPending());
        WalkUntilArrived(agent, 20.0f);
        const glm::vec3 end = agent->GetTransform()->Position();
        // The 0.15 is slack for where the agent comes to rest, so it may end up to 0.65 from the
        // target.
        EXPECT_LE(Flat(end, target), 0.5f + 0.15f);
        EXPECT_GE(Flat(end, target), 0.2f);  // stopped short, at the stopping distance
        EXPECT_TRUE(agent->HasPath());
        EXPECT_LT(glm::length(agent->Velocity()), 0.05f);
        // The next case walks on the same mesh: only the scene goes.
        Engine::Scene::Active().Reset();
    }
}

TEST_F(NavMeshAgentTest, TurnsTowardWhereItWalks) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    agent->SetAngularSpeed(720.0f);
    agent->SetDestination({-8, 0, 8});
    for (int i = 0; i < 60; ++i) {
        EngineLoop::Frame(FRAME);
    }
    const glm::vec3 forward = agent->GetTransform()->Forward();
    // A forward z above 0.95 allows about 18 degrees of deviation from the walking direction.
    EXPECT_GT(forward.z, 0.95f);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndResumes) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    agent->SetDestination({-8, 0, 8});
    for (int i = 0; i < 60; ++i) {
        EngineLoop::Frame(FRAME);
    }
    agent->SetStopped(true);
    // Gives the agent a second to slow down before its position is taken as the one to hold.
    for (int i = 0; i < 60; ++i) {
        EngineLoop::Frame(FRAME);
    }
    const glm::vec3 held = agent->GetTransform()->Position();
    const float remaining = agent->RemainingDistance();
    for (int i = 0; i < 30; ++i) {
        EngineLoop::Frame(FRAME);
    }
    EXPECT_LT(Flat(agent->GetTransform()->Position(), held), 1e-3f);
    EXPECT_TRUE(agent->HasPath());
    // The remaining distance is kept as well, which shows that stopping pauses the path and does
    // not drop it.
    EXPECT_NEAR(agent->RemainingDistance(), remaining, 1e-3f);
    EXPECT_GT(remaining, 1.0f);
    agent->SetStopped(false);
    WalkUntilArrived(agent, 20.0f);
    EXPECT_LT(Flat(agent->GetTransform()->Position(), {-8, 0, 8}), 0.1f);
}

TEST_F(NavMeshAgentTest, WarpPlacesTheAgentAndClearsItsPath) {
    NavMeshAgent* agent = Agent({-5, 0, 0});
    agent->SetDestination({5, 0, 0});
    EngineLoop::Frame(FRAME);
    ASSERT_TRUE(agent->Warp({7, 0, 7}));
    EXPECT_LT(Flat(agent->GetTransform()->Position(), {7, 0, 7}), 1e-3f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    // Another frame shows that the simulation does not pull the agent back to where it was before
    // the warp.
    EngineLoop::Frame(FRAME);
    EXPECT_LT(Flat(agent->GetTransform()->Position(), {7, 0, 7}), 1e-3f);

    Engine::LogCapture log;
    // The point is far off the mesh, so the warp is refused and the agent stays where it was.
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
    EXPECT_LT(Flat(agent->GetTransform()->Position(), {7, 0, 7}), 1e-3f);
}

TEST_F(NavMeshAgentTest, CalculatedPathGoesAroundTheWallAndCanBeFollowed) {
    NavMeshAgent* agent = Agent({-5, 0, 0});
    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath({5, 0, 0}, path));
    EXPECT_EQ(path.PathStatus(), NavMeshPath::Status::Complete);
    // A straight path would have only its start and end, so at least three corners mean that it
    // turns.
    ASSERT_GE(path.Corners().size(), 3u);
    float widest = 0.0f;
    for (const glm::vec3& corner : path.Corners()) {
        widest = std::max(widest, std::abs(corner.z));
    }
    // The wall ends at z = 6 on either side, so a path around it needs a corner farther out than
    // that.
    EXPECT_GT(widest, 6.0f);

    NavMeshPath toIsland;
    // The call succeeds although the island cannot be reached; only the status tells that the path
    // is partial.
    ASSERT_TRUE(agent->CalculatePath({40, 0, 0}, toIsland));
    EXPECT_EQ(toIsland.PathStatus(), NavMeshPath::Status::Partial);

    ASSERT_TRUE(agent->SetPath(path));
    WalkUntilArrived(agent, 20.0f);
    EXPECT_LT(Flat(agent->GetTransform()->Position(), {5, 0, 0}), 0.1f);
    // A path that was never calculated is refused.
    EXPECT_FALSE(agent->SetPath(NavMeshPath{}));
}

TEST_F(NavMeshAgentTest, RemainingDistanceFollowsThePathNotTheStraightLine) {
    NavMeshAgent* agent = Agent({-3, 0, 0});
    // With no destination the distance is 0, so on its own it cannot tell an arrived agent from
    // one that was never sent.
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    agent->SetDestination({3, 0, 0});
    // Nothing known yet while the first path is pending.
    EXPECT_TRUE(std::isinf(agent->RemainingDistance()));
    EngineLoop::Frame(FRAME);
    ASSERT_FALSE(agent->PathPending());
    // Around the wall's end at z = 6 (plus the agent's clearance): far longer than 6.
    EXPECT_GT(agent->RemainingDistance(), 12.0f);
}

// Agents that stand (no destination yet, or stopped) take no part in the crowd's avoidance sampling: they
// must still be walked around, and walk themselves once they may.
TEST_F(NavMeshAgentTest, StandingAgentsAreWalkedAroundAndWalkWhenTheyMay) {
    // The idle and the stopped agent both stand on the line x = -6 that the walker follows from z
    // = -8 to z = 8, so it has to go around each of them.
    NavMeshAgent* idle = Agent({-6, 0, 0});
    NavMeshAgent* stopped = Agent({-6, 0, 4});
    stopped->SetDestination({-2, 0, 4});
    stopped->SetStopped(true);
    NavMeshAgent* walker = Agent({-6, 0, -8});
    walker->SetDestination({-6, 0, 8});
    // Starts above any distance expected here, so the first frame replaces it.
    float closest = 100.0f;
    for (int i = 0; i < 600; ++i) {
        EngineLoop::Frame(FRAME);
        const glm::vec3 at = walker->GetTransform()->Position();
        closest = std::min({closest, Flat(at, idle->GetTransform()->Position()),
                            Flat(at, stopped->GetTransform()->Position())});
    }
    EXPECT_LT(Flat(walker->GetTransform()->Position(), {-6, 0, 8}), 0.1f);
    // Two radii of 0.4 would touch at 0.8. The lower bound of 0.6 tolerates a slight overlap, but
    // not walking straight through.
    EXPECT_GT(closest, 0.6f);
    // The standing agents may be nudged a little while the walker passes, but not pushed away.
    EXPECT_LT(Flat(idle->GetTransform()->Position(), {-6, 0, 0}), 0.5f);
    EXPECT_LT(Flat(stopped->GetTransform()->Position(), {-6, 0, 4}), 0.5f);

    idle->SetDestination({-2, 0, 0});
    stopped->SetStopped(false);
    WalkUntilArrived(idle, 10.0f);
    WalkUntilArrived(stopped, 10.0f);
    EXPECT_LT(Flat(idle->GetTransform()->Position(), {-2, 0, 0}), 0.1f);
    EXPECT_LT(Flat(stopped->GetTransform()->Position(), {-2, 0, 4}), 0.1f);
}

TEST_F(NavMeshAgentTest, FollowsAMovingTargetSetEveryFrame) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    agent->SetSpeed(5.0f);
    glm::vec3 target(-8, 0, 0);
    for (int i = 0; i < 240; ++i) {
        // The target slides from x = -8 towards -4 over four seconds, about 1 unit a second, well
        // below the agent's speed of 5.
        target.x = -8.0f + 4.0f * (static_cast<float>(i) / 240.0f);
        // A new destination waits until the last request is resolved, so a request is not replaced
        // while it is still pending.
        if (!agent->PathPending()) {
            agent->SetDestination(target);
        }
        EngineLoop::Frame(FRAME);
    }
    EXPECT_LT(Flat(agent->GetTransform()->Position(), target), 0.5f);
}

TEST_F(NavMeshAgentTest, TransformMovedByCodeReplacesTheAgentAndKeepsItsDestination) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    agent->SetDestination({-8, 0, 8});
    EngineLoop::Frame(FRAME);
    agent->GetTransform()->SetPosition({-8, 0, 5});
    EngineLoop::Frame(FRAME);
    // The agent goes on from its new place. The 0.2 leaves room for the walking it may already do
    // in this frame.
    EXPECT_LT(Flat(agent->GetTransform()->Position(), {-8, 0, 5}), 0.2f);
    // Only 3 units are left after the move, and no new destination is set: the old one has to
    // survive.
    WalkUntilArrived(agent, 5.0f);
    EXPECT_LT(Flat(agent->GetTransform()->Position(), {-8, 0, 8}), 0.1f);
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesTheCrowdAndRejoinsWhereItStands) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    ASSERT_TRUE(agent->IsOnNavMesh());
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    {
        Engine::LogCapture log;
        // An agent that is off the mesh cannot take a destination, and the call says so by
        // returning false.
        EXPECT_FALSE(agent->SetDestination({0, 0, 8}));
    }
    agent->GetTransform()->SetPosition({8, 0, 8});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    // A frame has to pass without the agent being drawn back to the place where it was disabled.
    EngineLoop::Frame(FRAME);
    EXPECT_LT(Flat(agent->GetTransform()->Position(), {8, 0, 8}), 1e-3f);
}

// Uses no fixture, because the mesh has to come from the scene. It therefore resets the engine
// itself at the end.
TEST(NavMeshBuildTest, BuildsFromMarkedObjectsAndReplacesAgents) {
    SceneObject* map = SceneObject::Create("map");
    SceneObject* tile = SceneObject::Create("tile", map->GetTransform());
    tile->GetTransform()->SetPosition({0, 0, 0});
    // A height of 0 makes a flat walkable area, here from -5 to 5 in x and z.
    tile->AddComponent<Engine::NavMeshWalkable>()->SetSize({10, 0, 10});
    SceneObject* rock = SceneObject::Create("rock", map->GetTransform());
    rock->GetTransform()->SetPosition({2, 0.5f, 2});
    // The rock covers 1 to 3 in x and z and stands from y = 0 to y = 1, which cuts a hole into the
    // tile.
    rock->AddComponent<Engine::NavMeshObstacle>()->SetSize({2, 1, 2});
    SceneObject* hidden = SceneObject::Create("hidden", map->GetTransform());
    hidden->GetTransform()->SetPosition({30, 0, 0});
    hidden->AddComponent<Engine::NavMeshWalkable>()->SetSize({10, 0, 10});
    // An inactive object is left out of the build, so the later sample at its centre finds
    // nothing.
    hidden->SetActive(false);

    // An agent enabled before there is a mesh joins when the mesh is built.
    SceneObject* walker = SceneObject::Create("walker");
    walker->GetTransform()->SetPosition({-3, 0, -3});
    {
        Engine::LogCapture log;
        walker->AddComponent<NavMeshAgent>();
    }
    ASSERT_TRUE(NavMesh::BuildFromScene(map));
    EXPECT_TRUE(walker->GetComponent<NavMeshAgent>()->IsOnNavMesh());
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, -3}, 0.1f).has_value());
    // The rock's edges are 1 away from its centre, so a search radius of 0.5 reaches no walkable
    // ground.
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 2}, 0.5f).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, 1.0f).has_value());

    NavMesh::Clear();
    // Clearing the mesh takes the agent off it, although the agent itself stays enabled.
    EXPECT_FALSE(walker->GetComponent<NavMeshAgent>()->IsOnNavMesh());
    EngineLoop::Reset();
}

}  // namespace
