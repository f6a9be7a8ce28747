/*
 * Times making copies of a 40-object template under one parent. FortyObjects describes the tree as
 * JSON, which is parsed once before the loop, so parsing is not in the figure. The two component
 * types are registered because the JSON names them by string. Each copy is destroyed with the
 * clock stopped, which keeps the scene from growing as the iterations go on.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace TemplateBenchTypes {

// A view with a few fields and references, like the game's station and character views.
class BenchPartView : public Engine::Behaviour {
public:
    int Id = 0;
    float Speed = 1.0f;
    glm::vec3 Offset{0.0f};
    Engine::Ref<Engine::Transform> Anchor;
    Engine::Ref<BenchPartView> Root;
    // These names are the keys a part's "fields" record uses in FortyObjects. It sets all five,
    // giving the two references as strings.
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(BenchPartView, Id), FRONTIER_FIELD(BenchPartView, Speed),
                          FRONTIER_FIELD(BenchPartView, Offset), FRONTIER_FIELD(BenchPartView, Anchor),
                          FRONTIER_FIELD(BenchPartView, Root)};
    }
};
class BenchMarker : public Engine::Component {};

}  // namespace TemplateBenchTypes

// The template names this type both with and without its namespace, so the registry has to find it
// either way.
FRONTIER_REGISTER_COMPONENT(TemplateBenchTypes::BenchPartView)
FRONTIER_REGISTER_COMPONENT(TemplateBenchTypes::BenchMarker)

namespace {

// A 40-object template: a root with 3 groups of 13 parts, each part with a view referring to its group and
// to the root's view, and a marker.
Engine::Json FortyObjects() {
    Engine::Json root = {{"name", "Station"},
                         {"components", Engine::Json::array({{{"type", "BenchPartView"}}})},
                         {"children", Engine::Json::array()}};
    // The count is 1 root + 3 groups + 3 x 12 parts = 40 objects.
    for (int group = 0; group < 3; ++group) {
        const std::string groupName = "Group" + std::to_string(group);
        Engine::Json children = Engine::Json::array();
        for (int part = 0; part < 12; ++part) {
            // Part 5 of group 2, for example, stands at (5, 0, 2), is turned 90 degrees about y
            // and has "Group2" as its Anchor.
            children.push_back(
                {{"name", "Part" + std::to_string(part)},
                 {"transform", {{"position", {part, 0, group}}, {"rotation", {0, 90, 0}}}},
                 {"components", Engine::Json::array({{{"type", "TemplateBenchTypes::BenchPartView"},
                                                      {"fields",
                                                       {{"Id", part},
                                                        {"Speed", 2.5},
                                                        {"Offset", {0, 1, 0}},
                                                        {"Anchor", groupName},
                                                        {"Root", ":BenchPartView"}}}},
                                                     {{"type", "BenchMarker"}}})}});
        }
        root["children"].push_back({{"name", groupName}, {"children", children}});
    }
    return root;
}

void BM_InstantiateTemplate40(benchmark::State& state) {
    const auto parsed = Engine::Template::Parse(FortyObjects(), "Bench/Station.json");
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    for (auto _ : state) {
        Engine::SceneObject* copy = parsed->Instantiate(parent->GetTransform());
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        Engine::Scene::DestroyImmediate(copy);
        // No engine frame runs in this loop, so the scene's end-of-frame step is called by hand
        // after the destruction.
        Engine::Scene::Active().EndFrame();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(parsed->ObjectCount());
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_InstantiateTemplate40)->Unit(benchmark::kMicrosecond);

}  // namespace
