/*
 * Times two lookups by type, a model in the shared Models registry and a component inside one
 * model, with the wanted entry added last in both.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/model/BaseComponent.h"
#include "framework/model/Models.h"

namespace {

using GeneralTools::Model::BaseComponent;
using GeneralTools::Model::BaseModel;
using GeneralTools::Model::Models;

// A dozen registered models, as the game has; the one asked for comes last.
template <int N>
class BenchModel : public BaseModel {};
class WantedModel : public BaseModel {};

template <int N>
class BenchComponent : public BaseComponent {
public:
    using BaseComponent::BaseComponent;
};

// The fold over the comma operator registers the models in ascending N, so the order of
// registration is fixed.
template <int... N>
void RegisterModels(std::integer_sequence<int, N...>) {
    (Models::Add<BenchModel<N>>(), ...);
}

void BM_ModelsGet(benchmark::State& state) {
    // Numbers 0 to 10 give eleven models, and WantedModel below makes the twelfth.
    RegisterModels(std::make_integer_sequence<int, 11>());
    Models::Add<WantedModel>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Models::Get<WantedModel>());
    }
    // The registry outlives this function, which the library may call several times while it
    // settles the iteration count, so each call clears what it registered.
    Models::Reset();
}
BENCHMARK(BM_ModelsGet);

// A character model's handful of components, the one asked for last.
void BM_ModelGetComponent(benchmark::State& state) {
    auto model = std::make_shared<BenchModel<0>>();
    model->AddComponent(std::make_shared<BenchComponent<0>>(model.get()));
    model->AddComponent(std::make_shared<BenchComponent<1>>(model.get()));
    model->AddComponent(std::make_shared<BenchComponent<2>>(model.get()));
    model->AddComponent(std::make_shared<BenchComponent<3>>(model.get()));
    model->AddComponent(std::make_shared<BenchComponent<4>>(model.get()));
    model->AddComponent(std::make_shared<BenchComponent<5>>(model.get()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(model->GetComponent<BenchComponent<5>>());
    }
}
BENCHMARK(BM_ModelGetComponent);

}  // namespace
