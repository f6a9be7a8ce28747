#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/FrameScenes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RefJson.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/combat/HealthComponent.h"
#include "game/presentation/views/points/BasePointView.h"
#include "game/units/CharacterLayers.h"
#include "game/units/UnitContainer.h"
#include "game/world/BasePointContainer.h"

namespace {

using Game::Scripts::BasePointContainer;
using Game::Scripts::BasePointView;
using Game::Scripts::UnitContainer;
using Game::Scripts::UnitModel;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int ENEMIES = 200;

// The game's turret template, built, at x along a row.
BasePointView* PlaceTurret(float x, int id) {
    Engine::SceneObject* object = Engine::Templates::Instantiate("Points/Turret", nullptr);
    object->GetTransform()->SetPosition({x, 0, 0});
    auto* view = object->GetComponent<BasePointView>();
    Engine::FromJson(Engine::Json{{"_id", id}}, *view);
    return view;
}

// One 60 fps frame of 200 enemies of the game's templates and balance standing in a band in front of a row
// of `state.range(0)` built turrets (the game's template and balance: range 7, one shot a second), every
// enemy inside at least one turret's sphere. The enemies cannot die, so the turrets keep aiming,
// reloading, casting their ray and firing pooled bullets. A frame is `EngineLoop::Frame(1/60)` (physics,
// animation, bullets) followed by the enemy group's and, when `state.range(1)` is 1, the station
// container's updates (the turret components). /10/0 against /10/1 is what the turret components add;
// /0/1 against /10/0 is what the turrets' bodies and detection spheres cost the engine.
void BM_TurretsFrame(benchmark::State& state) {
    const int turrets = static_cast<int>(state.range(0));
    const bool components = state.range(1) != 0;
    Engine::EngineLoop::Reset();
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    GeneralTools::Pooling::TemplateRegistry::Init();
    Game::Scripts::CharacterLayers::ApplyCollisionMatrix();
    Engine::NavMesh::Build({Engine::NavBox{{0, -0.5f, 0}, {60, 1, 60}, 0}}, {}, Bench::CrowdFor(ENEMIES));

    auto container = std::make_shared<BasePointContainer>();
    std::vector<BasePointView*> views;
    for (int i = 0; i < turrets; ++i) {
        views.push_back(PlaceTurret(-18.0f + 4.0f * static_cast<float>(i), i + 1));
    }
    container->InitViews(views, 1);
    for (const auto& point : container->GetAll()) {
        point->BuildPoint();
    }
    UnitContainer enemies;
    std::vector<std::shared_ptr<UnitModel>> units;
    for (int i = 0; i < ENEMIES; ++i) {
        auto unit = enemies.SpawnEnemy();
        unit->SetPosition({std::fmod(static_cast<float>(i) * 0.37f, 38.0f) - 19.0f, 0,
                           2.0f + std::fmod(static_cast<float>(i) * 0.61f, 3.0f)});
        unit->Health()->SetHealthValues(1000000000, 1000000000);
        units.push_back(std::move(unit));
    }
    auto step = [&] {
        Engine::EngineLoop::Frame(FRAME);
        enemies.Update(FRAME);
        if (components) {
            container->Update(FRAME);
        }
    };
    // The turrets grow in, see their enemies and start firing before timing.
    for (int i = 0; i < 120; ++i) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    container->UnbuildingAll();
    enemies.DestroyAll();
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_TurretsFrame)->Args({0, 1})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

}  // namespace
