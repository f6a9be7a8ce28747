/*
 * Checks the scene object helpers that work on engine data: finding an animation clip by name,
 * taking a ray's origin as a point, and copying a sprite's rectangle out of its texture. Two
 * builders supply input whose parts can be told apart, clips by their length and pixels by their
 * colour. The fixture resets the engine loop after each test, because some of them leave scene
 * objects behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/tools/SceneObjectExtensionMethods.h"

namespace {

using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorController;
using Engine::Rgba32;
using Engine::SceneObject;
using GeneralTools::Tools::SceneObjectExtensionMethods;

class SceneObjectEngineHelpersTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

// The two clips called Spawn differ in length, so the length tells which one was found. An
// unrelated clip stands before them, so returning the first entry blindly would not pass.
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
    // The search is case-sensitive: "spawn" does not find "Spawn".
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(animator, "spawn"), nullptr);
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(animator, "Idle"), nullptr);
}

TEST_F(SceneObjectEngineHelpersTest, GetAnimationWithoutAnimatorOrStateMachineGivesNone) {
    SceneObject* body = SceneObject::Create("Body");
    // This animator never gets a controller, so there are no clips to search, and the answer is
    // null just as for a null animator.
    auto* bare = body->AddComponent<Animator>();
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(bare, "Spawn"), nullptr);
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(nullptr, "Spawn"), nullptr);

    SceneObject* other = SceneObject::Create("Other");
    auto* gone = other->AddComponent<Animator>();
    // The controller does contain a Spawn clip, so a null result below can come only from the
    // animator having been destroyed.
    gone->SetController(TwoClipsNamedAlike());
    Engine::Scene::DestroyImmediate(other);
    EXPECT_EQ(SceneObjectExtensionMethods::GetAnimation(gone, "Spawn"), nullptr);
}

TEST_F(SceneObjectEngineHelpersTest, RayPointsAreItsOrigin) {
    // The direction is not zero, so a helper that mixed it into the point would be caught.
    const Engine::Ray ray{{1.5f, -2.0f, 7.0f}, {0.0f, 1.0f, 0.0f}};
    EXPECT_EQ(SceneObjectExtensionMethods::ToPoint3(ray), glm::vec3(1.5f, -2.0f, 7.0f));
    EXPECT_EQ(SceneObjectExtensionMethods::ToPoint2(ray), glm::vec2(1.5f, -2.0f));
}

// A 4 by 3 texture whose pixel (x, y) has red 10 x + 1 and green 10 y + 1, so each pixel is recognisable.
std::shared_ptr<Engine::Texture> Numbered() {
    auto texture = std::make_shared<Engine::Texture>("Numbered", 4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // A pixel takes four bytes and a row four pixels: pixel (2, 1) starts at byte (1 * 4 +
            // 2) * 4 = 24.
            uint8_t* pixel = &texture->Pixels()[(static_cast<size_t>(y) * 4 + x) * 4];
            pixel[0] = static_cast<uint8_t>(10 * x + 1);
            pixel[1] = static_cast<uint8_t>(10 * y + 1);
            pixel[2] = 0;
            pixel[3] = 255;
        }
    }
    return texture;
}

TEST_F(SceneObjectEngineHelpersTest, ToTextureCopiesTheSpritesRectangle) {
    Engine::Sprite sprite;
    sprite.Texture = Numbered();
    // The rectangle starts at pixel (1, 1) and is 2 by 2, so it covers columns 1 and 2 of rows 1
    // and 2. Being off the corner, it exposes a copy that ignores the offset.
    sprite.Rect = {1.0f, 1.0f, 2.0f, 2.0f};

    const auto image = SceneObjectExtensionMethods::ToTexture(&sprite);

    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->Width(), 2);
    ASSERT_EQ(image->Height(), 2);
    // Pixel (0, 0) of the copy is pixel (1, 1) of the texture, with red and green 10 * 1 + 1 = 11.
    // One step right is column 2, with red 21.
    EXPECT_EQ(image->GetPixel(0, 0), (Rgba32{11, 11, 0, 255}));
    EXPECT_EQ(image->GetPixel(1, 0), (Rgba32{21, 11, 0, 255}));
    EXPECT_EQ(image->GetPixel(0, 1), (Rgba32{11, 21, 0, 255}));
    EXPECT_EQ(image->GetPixel(1, 1), (Rgba32{21, 21, 0, 255}));
    // The right pixels are not enough: the returned image must also have an applied version past
    // zero.
    EXPECT_GT(image->AppliedVersion(), 0u);
}

TEST_F(SceneObjectEngineHelpersTest, ToTextureWithASizeIsResized) {
    Engine::Sprite sprite;
    sprite.Texture = Numbered();
    sprite.Rect = {0.0f, 0.0f, 4.0f, 3.0f};

    // The size halves the width from 4 to 2 and doubles the height from 3 to 6, so the two axes
    // must scale independently, without keeping the proportions.
    const auto image = SceneObjectExtensionMethods::ToTexture(&sprite, glm::ivec2(2, 6));

    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width(), 2);
    EXPECT_EQ(image->Height(), 6);
    EXPECT_GT(image->AppliedVersion(), 0u);
}

TEST_F(SceneObjectEngineHelpersTest, ToTextureOfAMissingSpriteGivesNone) {
    EXPECT_FALSE(SceneObjectExtensionMethods::ToTexture(nullptr).has_value());
    // This sprite exists but was given no texture, and it is treated like a null sprite.
    Engine::Sprite empty;
    EXPECT_FALSE(SceneObjectExtensionMethods::ToTexture(&empty).has_value());
}

}  // namespace
