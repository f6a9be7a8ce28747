#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/tools/SceneObjectExtensionMethods.h"

namespace {

using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorController;
using Engine::SceneObject;
using GeneralTools::Tools::SceneObjectExtensionMethods;

class SceneObjectEngineHelpersTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

std::shared_ptr<AnimatorController> TwoClipsNamedAlike() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip first;
    first.Name = "Spawn";
    first.Length = 0.5f;
    AnimationClip second;
    second.Name = "Spawn";
    second.Length = 2.0f;
    AnimationClip other;
    other.Name = "Upgrade";
    controller->Clips = {other, first, second};
    return controller;
}

TEST_F(SceneObjectEngineHelpersTest, GetAnimationFindsTheFirstClipOfThatName) {
    SceneObject* body = SceneObject::Create("Body");
    auto* animator = body->AddComponent<Animator>();
    animator->SetController(TwoClipsNamedAlike());

    const AnimationClip* clip = SceneObjectExtensionMethods::GetAnimation(animator, "Spawn");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length, 0.5f);
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(animator, "spawn"), nullptr);
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(animator, "Idle"), nullptr);
}

TEST_F(SceneObjectEngineHelpersTest, GetAnimationWithoutAnimatorOrStateMachineGivesNone) {
    SceneObject* body = SceneObject::Create("Body");
    auto* bare = body->AddComponent<Animator>();
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(bare, "Spawn"), nullptr);
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(nullptr, "Spawn"), nullptr);

    SceneObject* other = SceneObject::Create("Other");
    auto* gone = other->AddComponent<Animator>();
    gone->SetController(TwoClipsNamedAlike());
    Engine::Scene::DestroyImmediate(other);
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(gone, "Spawn"), nullptr);
}

}  // namespace
