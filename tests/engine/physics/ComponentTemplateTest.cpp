/*
 * Builds one character from a JSON template and checks the live result. The text is parsed into a
 * template, instantiated without a parent, and the components are then read back from the root and
 * from children found by name. The last queries go through the physics world, so they pass only if
 * the colliders joined it without a simulation step.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// A character template with the physics, navigation and animation parts the game's templates use.
constexpr const char* CHARACTER = R"({
  "name": "Enemy", "layer": 13,
  "components": [
    {"type": "Rigidbody", "fields": {"_isKinematic": true, "_mass": 2}},
    {"type": "CapsuleCollider", "fields": {"_radius": 0.4, "_height": 1.8, "_center": [0, 0.9, 0]}},
    {"type": "NavMeshAgent", "fields": {"_speed": 4, "_stoppingDistance": 0.5, "_angularSpeed": 360}}
  ],
  "children": [
    {"name": "Detect", "components": [{"type": "SphereCollider", "fields": {"_isTrigger": true, "_radius": 3}}]},
    {"name": "Body", "components": [
      {"type": "Animator", "fields": {"_controller": ""}},
      {"type": "Animation", "fields": {"_playAutomatically": false, "_clips": [
        {"name": "Spawn", "length": 0.5, "curves": [{"path": "", "property": "localScale", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.5, "v": [1, 1, 1]}]}]}]}}]}
  ]
})";

TEST(ComponentTemplateTest, CharacterPartsReadTheirFieldsAndJoinTheWorld) {
    const auto character = Engine::Template::Parse(Engine::Json::parse(CHARACTER), "Enemy.json");
    Engine::SceneObject* enemy = character->Instantiate(nullptr);
    ASSERT_NE(enemy, nullptr);

    auto* body = enemy->GetComponent<Engine::Rigidbody>();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
    auto* capsule = enemy->GetComponent<Engine::CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->Height(), 1.8f);
    // The capsule is centred 0.9 up and is 1.8 high, so its top is at 0.9 + 0.9 = 1.8.
    EXPECT_NEAR(capsule->Bounds().Max().y, 1.8f, 1e-5f);
    auto* agent = enemy->GetComponent<Engine::NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent->Speed(), 4.0f);
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.5f);
    auto* sensor = enemy->GetTransform()->Find("Detect")->Owner()->GetComponent<Engine::SphereCollider>();
    EXPECT_TRUE(sensor->IsTrigger());
    // Detect has no rigid body of its own, so its collider must attach to the one on the parent.
    EXPECT_EQ(sensor->AttachedRigidbody(), body);
    auto* clips = enemy->GetTransform()->Find("Body")->Owner()->GetComponent<Engine::Animation>();
    ASSERT_NE(clips->GetClip("Spawn"), nullptr);
    EXPECT_EQ(clips->GetClip("Spawn")->Curves.size(), 1u);

    // Both colliders are in the world: the capsule on the enemy layer, the sphere reaching 3 units.
    EXPECT_EQ(Engine::Physics::OverlapSphere({0, 0, 0}, 0.1f, 1u << 13, false).size(), 1u);
    // The query spans x from 2.7 to 2.9, inside the sensor's radius of 3 but far outside the
    // capsule's 0.4. The one result is therefore the trigger.
    EXPECT_EQ(Engine::Physics::OverlapSphere({2.8f, 0, 0}, 0.1f).size(), 1u);
    // No fixture cleans up here, so the test empties the engine itself.
    Engine::EngineLoop::Reset();
}

}  // namespace
