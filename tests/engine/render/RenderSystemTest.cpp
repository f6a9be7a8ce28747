/*
 * Small scenes are rendered into a NullRenderer, which records what it is given, and the tests
 * inspect those records. The fixture supplies a camera and the renderer; a test adds objects,
 * calls RenderSystem::Render and reads back meshes, scene setup or UI quads. Particles and trails
 * also need frames to pass first, because their contents come from simulated time. One test drives
 * the NullRenderer directly to pin down how its UI records behave within and between frames.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::Color;
using Engine::MeshRenderer;
using Engine::NullRenderer;
using Engine::SceneObject;

class RenderSystemTest : public FrontierTest::RenderTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, before objects are created in the scene.
        RenderTest::SetUp();
        SceneObject* eye = SceneObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        _camera = eye->AddComponent<Engine::Camera>();
        // A distinctive colour, which the first test expects to find again as the renderer's clear
        // colour.
        _camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f));
    }
    // Returns the renderer, since most callers adjust that; settings of the object itself, such as
    // its layer or active flag, are reached through Owner().
    MeshRenderer* Box(const std::string& name, glm::vec3 position) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh("Box");
        return renderer;
    }
    Engine::Camera* _camera = nullptr;
    // The test framework builds a new fixture for each test, so the records start out empty.
    NullRenderer _renderer;
};

TEST_F(RenderSystemTest, SubmitsEnabledRenderersWithPlacementAndColour) {
    Box("A", {1, 2, 3})->SetColor(Color(1, 0, 0));
    MeshRenderer* hidden = Box("B", {0, 0, 0});
    // Two separate switches are tested: B has its renderer disabled, C has its whole object
    // deactivated. Either must be enough to keep a box out, which leaves A alone.
    hidden->SetEnabled(false);
    SceneObject* inactive = Box("C", {0, 0, 0})->Owner();
    inactive->SetActive(false);
    Engine::RenderSystem::Render(_renderer);
    // Asserted rather than expected, because the lines below index the first record.
    ASSERT_EQ(_renderer.Meshes().size(), 1u);
    EXPECT_EQ(_renderer.Meshes()[0].Mesh, "Box");
    EXPECT_EQ(_renderer.Meshes()[0].Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(_renderer.Meshes()[0].Color, Color(1, 0, 0));
    EXPECT_EQ(_renderer.ClearColor(), Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(_renderer.FramesFinished(), 1);
}

TEST_F(RenderSystemTest, CameraDrawsOnlyTheLayersOfItsMask) {
    Box("Default", {0, 0, 0});
    Box("Hidden", {0, 0, 0})->Owner()->SetLayer(13);
    // Every bit but number 13 is set (0xFFFFDFFF), so layer 13 is skipped while the other box,
    // left on its initial layer, is still drawn.
    _camera->SetCullingMask(~(1u << 13));
    Engine::RenderSystem::Render(_renderer);
    EXPECT_EQ(_renderer.Meshes().size(), 1u);
}

TEST_F(RenderSystemTest, SceneIsLitByTheSunAmbientAndFog) {
    SceneObject* sun = SceneObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({90, 0, 0});
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetColor(Color(1, 0.9f, 0.8f));
    light->SetIntensity(0.5f);
    Engine::RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.4f));
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogDistances(10, 50);
    Engine::RenderSystem::Render(_renderer);
    ASSERT_EQ(_renderer.Scenes().size(), 1u);
    const Engine::SceneSetup& setup = _renderer.Scenes()[0];
    // Compared with a tolerance because the direction comes out of a rotation and may carry
    // rounding error.
    EXPECT_NEAR(setup.LightDirection.y, -1.0f, 1e-5f)
        << "pitched down 90 degrees, the sun shines straight down";
    // (1, 0.9, 0.8) * 0.5 gives (0.5, 0.45, 0.4). Halving a float loses nothing, so the colours
    // can be compared for equality.
    EXPECT_EQ(setup.LightColor, Color(0.5f, 0.45f, 0.4f)) << "colour times intensity";
    EXPECT_EQ(setup.Ambient, Color(0.3f, 0.3f, 0.4f));
    EXPECT_TRUE(setup.Fog);
    EXPECT_EQ(setup.FogEnd, 50.0f);
}

TEST_F(RenderSystemTest, UiIsSubmittedAfterTheScene) {
    Box("A", {0, 0, 0});
    SceneObject* ui = UiObject("Canvas", nullptr);
    ui->AddComponent<Engine::Canvas>();
    UiObject("Panel", ui->GetTransform(), {0, 0}, {0, 0}, {100, 100}, {50, 40})
        ->AddComponent<Engine::UiImage>();
    Engine::RenderSystem::Render(_renderer);
    ASSERT_EQ(_renderer.UiQuads().size(), 1u);
    // The panel is 50 x 40 and centred on (100, 100), so it reaches 25 to each side and 20 up and
    // down: 75..125 by 80..120.
    EXPECT_EQ(_renderer.UiQuads()[0].Min, glm::vec2(75, 80));
    EXPECT_EQ(_renderer.UiQuads()[0].Max, glm::vec2(125, 120));
}

// The null renderer keeps UI draws as they came and makes quad records when asked: a read in the middle of
// a frame must still see the draws after it, and a new frame none of the last one's.
TEST(NullRendererTest, QuadsAreRecordedFromEveryDrawOfTheFrameWhenAsked) {
    const Engine::Texture atlas("atlas", 4, 4);
    // Builds the corners by walking round the rectangle from one corner to its opposite and back.
    // The arguments need not be in ascending order, which the second draw makes use of.
    const auto quad = [](glm::vec2 from, glm::vec2 to) {
        std::array<Engine::UiVertex, 4> corners;
        corners[0].Position = from;
        corners[1].Position = {to.x, from.y};
        corners[2].Position = to;
        corners[3].Position = {from.x, to.y};
        return corners;
    };
    NullRenderer renderer;
    renderer.BeginFrame(100, 100, Color());
    renderer.DrawUi(&atlas, quad({10, 20}, {30, 40}), false);
    // This read in mid-frame matters: it makes the renderer build its records once, and the next
    // draw must still be added to them.
    ASSERT_EQ(renderer.UiQuads().size(), 1u);
    // The corners are passed from high to low, yet the record must have Min (0, 0) and Max (50,
    // 50). A null texture is recorded with an empty name.
    renderer.DrawUi(nullptr, quad({50, 50}, {0, 0}), true);
    // A copy, so these records stay as they are when the next frame begins.
    const auto quads = renderer.UiQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].Texture, "atlas");
    EXPECT_EQ(quads[0].Min, glm::vec2(10, 20));
    EXPECT_EQ(quads[0].Max, glm::vec2(30, 40));
    EXPECT_FALSE(quads[0].DepthTested);
    EXPECT_EQ(quads[1].Texture, "");
    EXPECT_EQ(quads[1].Min, glm::vec2(0, 0));
    EXPECT_EQ(quads[1].Max, glm::vec2(50, 50));
    EXPECT_TRUE(quads[1].DepthTested);

    // A new frame must discard both the draws and the records already made from them; otherwise
    // the first quad below would still be the one from "atlas".
    renderer.BeginFrame(100, 100, Color());
    EXPECT_TRUE(renderer.UiQuads().empty());
    renderer.DrawUi(nullptr, quad({1, 2}, {3, 4}), false);
    ASSERT_EQ(renderer.UiQuads().size(), 1u);
    EXPECT_EQ(renderer.UiQuads()[0].Texture, "");
    EXPECT_EQ(renderer.UiQuads()[0].Max, glm::vec2(3, 4));
}

TEST_F(RenderSystemTest, ParticlesAreEmittedFlyAndDie) {
    SceneObject* emitter = SceneObject::Create("Sparks");
    auto* particles = emitter->AddComponent<Engine::ParticleSystem>();
    // A burst of 5 with no continuous emission fixes the count, and zero gravity and spread make
    // the flight a straight line that can be calculated.
    particles->_burst = 5;
    particles->_emissionRate = 0;
    particles->_lifetime = 0.5f;
    particles->_startSpeed = 2.0f;
    particles->_gravity = glm::vec3(0.0f);
    particles->_spread = 0.0f;
    particles->_duration = 0.1f;
    Frames();
    ASSERT_EQ(particles->Particles().size(), 5u);
    Engine::RenderSystem::Render(_renderer);
    EXPECT_EQ(_renderer.MeshesNamed("Sphere").size(), 5u);
    // One frame plus nine at 60 per second: 2 * 10 / 60 = 0.333 units.
    Frames(9);
    // Emitted at the start of the first frame and moved in it: ten frames of flight.
    EXPECT_NEAR(particles->Particles()[0].Position.y, 2.0f * 10.0f / 60.0f, 1e-3f)
        << "straight up at start speed";
    // That makes 40 frames, about 0.67 s, which is past the 0.5 s lifetime. The 0.1 s emission
    // period is over as well, so the system no longer counts as alive.
    Frames(30);
    EXPECT_TRUE(particles->Particles().empty());
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(RenderSystemTest, TrailRecordsItsPathAndForgetsOldPoints) {
    SceneObject* bullet = SceneObject::Create("Bullet");
    auto* trail = bullet->AddComponent<Engine::TrailRenderer>();
    // 0.1 s is six frames at 60 per second. The four points laid below are all younger than that,
    // so none is dropped before the first check.
    trail->_time = 0.1f;
    for (int i = 0; i < 4; ++i) {
        bullet->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
        Frames();
    }
    EXPECT_EQ(trail->Points().size(), 4u);
    Engine::RenderSystem::Render(_renderer);
    const auto ribbons = _renderer.MeshesNamed("Trail");
    ASSERT_EQ(ribbons.size(), 1u);
    EXPECT_TRUE(ribbons[0].Unlit);
    // Ten frames at rest last about 0.17 s, longer than the trail's time, so the points of the
    // movement expire and a single point is left.
    Frames(10);
    EXPECT_EQ(trail->Points().size(), 1u) << "points older than the trail's time are dropped";
}

}  // namespace
