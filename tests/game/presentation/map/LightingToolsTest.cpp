/*
 * Checks the colour gradient, the component that lights the scene from an hour, and the one that
 * turns shadows off for the renderers below it. The lighting test first applies a time fraction
 * directly, then lets engine frames advance the component's own clock. Ambient and fog colours are
 * read back from the static RenderSettings, while the light colour and the sun's angle come from
 * the objects built in the test.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Gradient.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/presentation/map/CastShadowOff.h"
#include "game/presentation/map/LightingManager.h"

namespace {

using Engine::Color;
using Engine::Gradient;

Gradient BlackToWhite() {
    return Gradient{{{Color(0, 0, 0, 1), 0.0f}, {Color(1, 1, 1, 1), 1.0f}}};
}

TEST(GradientTest, BlendsBetweenKeysInTimeOrderAndHoldsTheEnds) {
    // The keys are given in reverse on purpose. Once in time order, 0.75 lies halfway between 0.5
    // and 1.0, so black to white gives 0.5; 0.0 and 2.0 lie outside the keys and take the nearest
    // end.
    const Gradient gradient{{{Color(1, 1, 1, 1), 1.0f}, {Color(0, 0, 0, 1), 0.5f}}};
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.0f).r, 0.0f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).r, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(2.0f).r, 1.0f);
    // With no keys at all there is nothing to blend, and the green channel still reads 1.
    EXPECT_FLOAT_EQ(Gradient{}.Evaluate(0.3f).g, 1.0f);
}

TEST(LightingManagerTest, TheHourLightsTheSceneAndTurnsTheSun) {
    Engine::SceneObject* sun = Engine::SceneObject::Create("Sun");
    auto* light = sun->AddComponent<Engine::Light>();
    auto* manager = Engine::SceneObject::Create("Lighting")->AddComponent<Game::Scripts::LightingManager>();
    manager->DirectionalLight = light;
    // Filling in the preset does not set HasPreset. The direct UpdateLighting call uses the
    // gradients regardless, whereas the clock below moves only after the flag is set.
    manager->Preset = {BlackToWhite(), BlackToWhite(), BlackToWhite()};
    manager->UpdateLighting(0.5f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::AmbientLight().r, 0.5f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogColor().g, 0.5f);
    EXPECT_FLOAT_EQ(light->GetColor().b, 0.5f);
    EXPECT_NEAR(sun->GetTransform()->LocalEulerAngles().y, 170.0f, 1e-2f);

    // Without a preset the hour stands still.
    manager->TimeOfDay = 23.5f;
    Engine::EngineLoop::Frame(1.0f);
    EXPECT_FLOAT_EQ(manager->TimeOfDay, 23.5f);
    manager->HasPreset = true;
    // A frame of one second moves the clock by one hour: 23.5 + 1 = 24.5, which wraps to 0.5.
    Engine::EngineLoop::Frame(1.0f);
    EXPECT_NEAR(manager->TimeOfDay, 0.5f, 1e-4f) << "wraps at 24";
}

TEST(CastShadowOffTest, ChildrenStopCastingAndTheFirstStopsReceiving) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Trees");
    auto* tool = root->AddComponent<Game::Scripts::CastShadowOff>();
    // A is created before B, which makes it the first child and so the only one of the two to lose
    // shadow receiving.
    Engine::MeshRenderer* first =
        Engine::SceneObject::Create("A", root->GetTransform())->AddComponent<Engine::MeshRenderer>();
    Engine::MeshRenderer* second =
        Engine::SceneObject::Create("B", root->GetTransform())->AddComponent<Engine::MeshRenderer>();
    tool->CastShadow();
    EXPECT_FALSE(first->CastShadows());
    EXPECT_FALSE(first->ReceiveShadows());
    EXPECT_FALSE(second->CastShadows());
    EXPECT_TRUE(second->ReceiveShadows());
}

}  // namespace
