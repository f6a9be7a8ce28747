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

}  // namespace
