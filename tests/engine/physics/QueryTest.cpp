/*
 * Checks the physics queries against a small known world, and the layer matrix that decides which
 * layers meet. The fixture lines up three spheres along X, and the tests compare the names and
 * distances that rays and overlaps return with values worked out from those positions. Queries
 * work on the ground plane: height does not affect what is found, though a ray's distance is still
 * measured in 3D. The matrix tests need no colliders; they load rules from JSON and read pairs
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::Physics;
using Engine::SceneObject;

// A row of colliders along +X: a trigger at 2 (layer 14), a solid at 5 (layer 13), a solid at 8 (layer 0).
class QueryTest : public ::testing::Test {
protected:
    // The radius is 0.5, so the near faces are at 1.5, 4.5 and 7.5, which the ray cases rely on.
    // The order of the calls matters too, because overlap results come back in the order the
    // colliders joined.
    void SetUp() override {
        Add("trigger", 2.0f, 14, true);
        Add("enemy", 5.0f, 13, false);
        Add("wall", 8.0f, 0, false);
    }
    void TearDown() override { Engine::EngineLoop::Reset(); }

    // Returns the collider so that a test can change it after it has joined the world.
    static Engine::SphereCollider* Add(const std::string& name, float x, uint32_t layer, bool trigger) {
        SceneObject* object = SceneObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition({x, 0, 0});
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(0.5f);
        sphere->SetTrigger(trigger);
        return sphere;
    }

    // Keeps the order of the results, so comparisons check the order as well as the content.
    static std::vector<std::string> Names(const std::vector<Engine::Collider*>& colliders) {
        std::vector<std::string> names;
        for (auto* collider : colliders) {
            names.push_back(collider->Name());
        }
        return names;
    }
};

struct RayCase {
    std::string Name;
    glm::vec3 Origin;
    glm::vec3 Direction;
    float MaxDistance;
    uint32_t Mask;
    bool HitTriggers;
    std::string Expected;  // empty: no hit
    // Not read when Expected is empty.
    float Distance;
};

// Takes the row of colliders from QueryTest and adds the parameter, so each ray runs against a
// fresh world.
class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, NearestHit) {
    const RayCase& c = GetParam();
    const auto hit = Physics::Raycast(c.Origin, c.Direction, c.MaxDistance, c.Mask, c.HitTriggers);
    // A miss must return here, as there is no hit to read below.
    if (c.Expected.empty()) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->HitCollider->Name(), c.Expected);
    EXPECT_NEAR(hit->Distance, c.Distance, 1e-3f);
}

constexpr float FAR = 100.0f;
constexpr uint32_t ALL = Physics::ALL_LAYERS;

INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastTest,
    ::testing::Values(
        RayCase{"TriggersSeenByDefault", {0, 0, 0}, {1, 0, 0}, FAR, ALL, true, "trigger", 1.5f},
        RayCase{"TriggersSkippedOnRequest", {0, 0, 0}, {1, 0, 0}, FAR, ALL, false, "enemy", 4.5f},
        RayCase{"MaskPicksTheLayer", {0, 0, 0}, {1, 0, 0}, FAR, 1u << 13, true, "enemy", 4.5f},
        RayCase{"MaskSkipsToDefaultLayer", {0, 0, 0}, {1, 0, 0}, FAR, 1u, true, "wall", 7.5f},
        RayCase{"TooShort", {0, 0, 0}, {1, 0, 0}, 4.0f, 1u << 13, true, "", 0},
        RayCase{"WrongWay", {0, 0, 0}, {-1, 0, 0}, FAR, ALL, true, "", 0},
        RayCase{"StartingInsideSkipsThatCollider", {5, 0, 0}, {1, 0, 0}, FAR, ALL, true, "wall", 2.5f},
        RayCase{"StartingInsideATriggerSkipsIt", {2, 0, 0}, {1, 0, 0}, FAR, ALL, true, "enemy", 2.5f},
        // A ray pitched down 45 degrees: its length counts in 3D.
        RayCase{"PitchedRayMeasuresIn3D",
                {0, 5, 0},
                {1, -1, 0},
                FAR,
                1u << 13,
                true,
                "enemy",
                4.5f * 1.41421356f},
        RayCase{"VerticalRayMeetsNothing", {5, 5, 0}, {0, -1, 0}, FAR, ALL, true, "", 0}),
    [](const auto& info) { return info.param.Name; });

// The query covers x from 1.8 to 8.2, which cuts into the trigger's far side at 2.5 and the wall's
// near side at 7.5. The enemy is closest yet comes second, since results are not sorted by
// distance.
TEST_F(QueryTest, OverlapSphereFiltersByMaskAndTriggersInJoinOrder) {
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 0}, 3.2f)),
              (std::vector<std::string>{"trigger", "enemy", "wall"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 0}, 3.2f, Physics::ALL_LAYERS, false)),
              (std::vector<std::string>{"enemy", "wall"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 0}, 3.2f, 1u)), (std::vector<std::string>{"wall"}));
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 3.2f, 1u << 20).empty());
}

TEST_F(QueryTest, TriggerMovedByCodeIsFoundWhereItIsNow) {
    SceneObject* zone = SceneObject::Create("zone");
    zone->GetTransform()->SetPosition({0, 0, 20});
    auto* sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetTrigger(true);
    // The step lets the world settle with the zone at z = 20, so the move after it must reach the
    // queries without another step.
    Physics::Simulate(0.02f);
    zone->GetTransform()->SetPosition({0, 0, 30});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 30}, 0.1f)), (std::vector<std::string>{"zone"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 20}, 0.1f).empty());
    const auto hit = Physics::Raycast({0, 0, 25}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->HitCollider->Name(), "zone");
    // The near face is at 30 - 0.5 = 29.5, which is 4.5 from the ray's start at 25.
    EXPECT_NEAR(hit->Distance, 4.5f, 1e-3f);
}

TEST_F(QueryTest, HeightIsIgnoredAndDisabledCollidersAreNotFound) {
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 40, 0}, 0.1f)), (std::vector<std::string>{"enemy"}));
    // Shares the enemy's place, so only its disabled state can keep it out of the result.
    Engine::SphereCollider* extra = Add("extra", 5.0f, 0, false);
    extra->SetEnabled(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 0}, 0.1f)), (std::vector<std::string>{"enemy"}));
}

TEST_F(QueryTest, MultiPieceColliderIsReportedOnce) {
    SceneObject* log = SceneObject::Create("log");
    log->GetTransform()->SetPosition({0, 0, 10});
    log->AddComponent<Engine::BoxCollider>()->SetSize({2, 1, 2});
    log->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 3});
    // Both boxes cover the query's centre. Two results mean one for each collider, not one for the
    // object.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 0.5f).size(), 2u);
}

TEST(LayerMatrixTest, ReadsFromDataAndResets) {
    Engine::LayerCollisionMatrix matrix;
    Engine::FromJson(Engine::Json::parse(R"({"ignored": [{"a": 6, "b": 13}, {"a": 7, "b": 7}]})"), matrix);
    Physics::SetCollisionMatrix(matrix);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 6));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 7));
    // Layers 6 and 7 each appear in an ignored pair, but not together, so they still meet.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(6, 7));
    Physics::Reset();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(6, 13));
}

TEST(LayerMatrixTest, AnExclusiveLayerMeetsOnlyTheLayersItLists) {
    Engine::LayerCollisionMatrix matrix;
    Engine::FromJson(Engine::Json::parse(R"({"exclusive": [{"layer": 11, "with": [10]}]})"), matrix);
    Physics::SetCollisionMatrix(matrix);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(11, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 11));
    // Layer 11 is in the list because an exclusive layer does not meet even itself unless it is
    // listed.
    for (const uint32_t other : {0u, 6u, 11u, 31u}) {
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, other)) << other;
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(other, 11)) << other;
    }
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 6)) << "other pairs are untouched";
    Physics::Reset();
}

}  // namespace
