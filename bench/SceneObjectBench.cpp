#include <benchmark/benchmark.h>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"

namespace {

struct Marker : Engine::Component {};
struct Other : Engine::Component {};

// GetComponent on an object with a realistic handful of components, the wanted one last.
void BM_GetComponent(benchmark::State& state) {
    Engine::SceneObject* object = Engine::SceneObject::Create("A");
    for (int i = 0; i < 5; ++i) {
        object->AddComponent<Other>();
    }
    object->AddComponent<Marker>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object->GetComponent<Marker>());
    }
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_GetComponent);

// GetComponentInChildren over a 40-object view tree whose only match is the last object.
void BM_GetComponentInChildren(benchmark::State& state) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* last = root;
    for (int group = 0; group < 3; ++group) {
        Engine::SceneObject* parent = Engine::SceneObject::Create("Group", root->GetTransform());
        for (int part = 0; part < 12; ++part) {
            last = Engine::SceneObject::Create("Part", parent->GetTransform());
            last->AddComponent<Other>();
        }
    }
    last->AddComponent<Marker>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(root->GetComponentInChildren<Marker>());
    }
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_GetComponentInChildren);

}  // namespace
