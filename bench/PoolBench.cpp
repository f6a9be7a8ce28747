#include <benchmark/benchmark.h>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"

namespace PoolBenchTypes {
class PooledBenchView : public GeneralTools::Pooling::BaseBehaviour {};
}  // namespace PoolBenchTypes

FRONTIER_REGISTER_COMPONENT(PoolBenchTypes::PooledBenchView)

namespace {

using PoolBenchTypes::PooledBenchView;

// One round trip of a pooled view: taken out under a parent and parked again, as coins and items do.
void BM_PoolPopPush(benchmark::State& state) {
    using GeneralTools::Pooling::Pool;
    Pool::Init();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* source = Engine::SceneObject::Create("Source");
    Engine::SceneObject::Create("Body", source->GetTransform());
    auto* view = source->AddComponent<PooledBenchView>();
    Pool::Spawn(view, 100);
    for (auto _ : state) {
        PooledBenchView* item = Pool::Pop<PooledBenchView>(parent->GetTransform());
        benchmark::DoNotOptimize(item);
        Pool::PushToPool(item);
    }
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_PoolPopPush);

}  // namespace
