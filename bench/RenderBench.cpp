// One frame of a busy screen: 2,000 mesh renderers in the scene and 1,000 UI elements (images and labels)
// on an overlay canvas, through the null backend (the cost of walking and submitting) and through the GL
// backend on the offscreen driver (software rasterised: the figure is for comparing changes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"

namespace {

using Engine::SceneObject;

// Fills the active scene and runs one frame on it, so the caller has to end with
// EngineLoop::Reset. The benchmark library may call a benchmark function several times, and
// without that reset the props of one call would still be there in the next.
void BuildBusyScreen() {
    Engine::Screen::SetSize(1280, 720);
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 30, -30});
    eye->GetTransform()->SetEulerAngles({45, 0, 0});
    eye->AddComponent<Engine::Camera>();
    SceneObject::Create("Sun")->AddComponent<Engine::Light>();
    const char* meshes[] = {"Box", "Sphere", "Cylinder", "Tree", "Rock"};
    for (int i = 0; i < 2000; ++i) {
        SceneObject* object = SceneObject::Create("Prop");
        // The props stand on a grid of 50 columns and 40 rows, one unit apart: prop 0 at (-25,
        // 0.5, -20), prop 1999 at (24, 0.5, 19).
        object->GetTransform()->SetPosition(
            {static_cast<float>(i % 50) - 25.0f, 0.5f, static_cast<float>(i / 50) - 20.0f});
        object->GetTransform()->SetLocalScale(glm::vec3(0.6f));
        // As 50 is a multiple of 5, a column holds a single kind of mesh, while neighbours along a
        // row differ.
        object->AddComponent<Engine::MeshRenderer>()->SetMesh(meshes[i % 5]);
    }
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    const auto coin = Engine::Sprites::Get("coin");
    for (int i = 0; i < 1000; ++i) {
        SceneObject* element = SceneObject::Create("Element", canvas->GetTransform());
        auto* rect = element->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        // 40 columns by 25 rows: element 0 is at (40, 40) and element 999 at (1210, 664), inside
        // the 1280 x 720 screen. Steps of 30 and 26 leave a gap of 2 around the 28 x 24 rects.
        rect->SetAnchoredPosition(
            {40.0f + static_cast<float>(i % 40) * 30.0f, 40.0f + static_cast<float>(i / 40) * 26.0f});
        rect->SetSizeDelta({28, 24});
        if (i % 2 == 0) {
            element->AddComponent<Engine::UiImage>()->SetSprite(coin);
        } else {
            auto* label = element->AddComponent<Engine::RichText>();
            label->SetFontSize(14);
            label->SetText(std::to_string(i));
        }
    }
    // Run here, outside the timed loops, so that the first frame's work on new objects stays out
    // of the figures.
    Engine::EngineLoop::Frame(1.0f / 60.0f);
}

void BM_RenderFrameNullBackend(benchmark::State& state) {
    BuildBusyScreen();
    Engine::NullRenderer renderer;
    for (auto _ : state) {
        Engine::RenderSystem::Render(renderer);
        benchmark::DoNotOptimize(renderer.UiQuads().size());
    }
    state.counters["meshes"] = static_cast<double>(renderer.Meshes().size());
    state.counters["ui_quads"] = static_cast<double>(renderer.UiQuads().size());
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_RenderFrameNullBackend)->Unit(benchmark::kMillisecond);

void BM_RenderFrameGlOffscreen(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::WindowOptions options;
    options.Hidden = true;
    options.VSync = false;
    auto window = Engine::Window::Create(options);
    // A missing window gives a null renderer too, so the one check below covers both failures. It
    // returns before the scene is built and so has nothing to reset.
    auto renderer = window ? Engine::GlRenderer::Create() : nullptr;
    if (!renderer) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    BuildBusyScreen();
    for (auto _ : state) {
        Engine::RenderSystem::Render(*renderer);
        // Wait for the frame, so the time is the frame's and not only its submission.
        benchmark::DoNotOptimize(renderer->ReadPixels());
    }
    // Released by hand so that it goes before the scene is reset and while the window still
    // exists.
    renderer.reset();
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_RenderFrameGlOffscreen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
