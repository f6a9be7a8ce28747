#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "bench/FrameScenes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/combat/TargetContainer.h"
#include "game/core/enums/TargetType.h"
#include "game/presentation/views/UnitView.h"
#include "game/units/CharacterLayers.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"

namespace {

using Game::Scripts::UnitContainer;
using Game::Scripts::UnitModel;
using Game::Scripts::UnitView;

constexpr float FRAME = 1.0f / 60.0f;

void ResetWorld() {
    Engine::EngineLoop::Reset();
}

// Nobody falls while the frames are timed.
constexpr int UNBREAKABLE = 1000000000;

// A soldier standing at a point, bound in place as the barracks binds its soldiers.
std::shared_ptr<UnitModel> StandingAlly(UnitContainer& allies, const glm::vec3& at) {
    auto ally = allies.SpawnAlly();
    auto* view = Engine::Templates::Instantiate("Units/Ally", nullptr)->GetComponentInChildren<UnitView>();
    view->Init();
    ally->SetView(view);
    ally->Init(Game::Scripts::UnitType::Ally, 1).StartUnit();
    ally->SetPosition(at);
    return ally;
}

// One frame of a fight: the player, ten allies and `count` enemies of the game's own templates and balance
// (rigid body, capsule, detection sphere, animator, navigation agent, health and its bar) with their real
// attack, movement and target-choice components on a 60 x 60 ground. Half of the enemies go for the player
// (no turret, no ally nearer), the other half for the player within reach or else the nearest ally; the
// unit groups update after the engine frame (physics, crowd, animation), as the game model does.
void BM_UnitsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ResetWorld();
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    GeneralTools::Pooling::TemplateRegistry::Init();
    Game::Scripts::CharacterLayers::ApplyCollisionMatrix();
    Engine::NavMesh::Build({Bench::UnitsGround(count)}, {}, Bench::UnitsNavSettings(count));

    UnitContainer players;
    UnitContainer enemies;
    auto allies = std::make_shared<UnitContainer>();
    Game::Scripts::UnitGroups::SetAllies(allies);
    const auto player = players.SpawnPlayer();
    player->SetPosition({0, 0, 0});
    player->Health()->SetHealthValues(UNBREAKABLE, UNBREAKABLE);
    for (int i = 0; i < Bench::UNITS_ALLIES; ++i) {
        StandingAlly(*allies, Bench::UnitsAllyAt(i, count))
            ->Health()
            ->SetHealthValues(UNBREAKABLE, UNBREAKABLE);
    }
    for (int i = 0; i < count; ++i) {
        auto unit = enemies.SpawnEnemy();
        unit->SetPosition(Bench::UnitsEnemyHome(i, count));
        unit->Health()->SetHealthValues(UNBREAKABLE, UNBREAKABLE);
        if (i % 2 == 1) {
            unit->View()->SetPriorityTarget(Game::Scripts::TargetType::WithoutBuildings);
        }
    }
    int frame = 0;
    auto step = [&] {
        // The player circles the middle so that the chasers keep walking.
        player->SetPosition(Bench::UnitsPlayerAt(frame));
        Engine::EngineLoop::Frame(FRAME);
        players.Update(FRAME);
        enemies.Update(FRAME);
        allies->Update(FRAME);
        ++frame;
    };
    // Let the crowd spread out and the first paths arrive before timing.
    for (int i = 0; i < 120; ++i) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    enemies.DestroyAll();
    allies->DestroyAll();
    players.DestroyAll();
    ResetWorld();
}
// 200 units on 60 x 60; the scaling runs keep the density by growing the map with the count. Every run times
// the same frames.
BENCHMARK(BM_UnitsFrame)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(Bench::UNITS_TIMED_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace
