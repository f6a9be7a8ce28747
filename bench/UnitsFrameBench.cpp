#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/combat/TargetContainer.h"
#include "game/units/CharacterLayers.h"
#include "game/units/UnitContainer.h"

namespace {

using Game::Scripts::UnitContainer;
using Game::Scripts::UnitModel;

constexpr float FRAME = 1.0f / 60.0f;

void ResetWorld() {
    Engine::EngineLoop::Reset();
}

// One frame of a fight: the player and `count` enemies of the game's own templates and balance (rigid body,
// capsule, detection sphere, animator, navigation agent, health and its bar) on a 60 x 60 ground. Half of
// the enemies chase the player, the other half walk between two points; the unit groups update after the
// engine frame (physics, crowd, animation), as the game model does.
void BM_UnitsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ResetWorld();
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    GeneralTools::Pooling::TemplateRegistry::Init();
    Game::Scripts::CharacterLayers::ApplyCollisionMatrix();
    Engine::NavMesh::Build({Engine::NavBox{{0, -0.5f, 0}, {60, 1, 60}, 0}}, {});

    UnitContainer players;
    UnitContainer enemies;
    const auto player = players.SpawnPlayer();
    player->SetPosition({0, 0, 0});
    std::vector<std::shared_ptr<UnitModel>> units;
    for (int i = 0; i < count; ++i) {
        auto unit = enemies.SpawnEnemy();
        unit->SetPosition({std::fmod(i * 2.9f, 50.0f) - 25.0f, 0, std::fmod(i * 1.7f, 50.0f) - 25.0f});
        unit->View()->NavigationAgent()->SetStoppingDistance(2.0f);
        units.push_back(std::move(unit));
    }
    int frame = 0;
    auto step = [&] {
        for (size_t i = 0; i < units.size(); ++i) {
            Engine::NavMeshAgent* agent = units[i]->View()->NavigationAgent();
            if (agent->PathPending()) {
                continue;
            }
            if (i % 2 == 0) {
                if (frame % 30 == static_cast<int>(i % 30)) {
                    agent->SetDestination(player->Point()->Position());
                }
            } else if (agent->RemainingDistance() < 0.5f) {
                const float side = (frame / 120) % 2 == 0 ? 1.0f : -1.0f;
                agent->SetDestination(units[i]->Point()->Position() + glm::vec3(6.0f * side, 0, 0));
            }
        }
        // The player circles the middle so that the chasers keep walking.
        const float angle = static_cast<float>(frame) * FRAME * 0.5f;
        player->SetPosition({8.0f * std::cos(angle), 0, 8.0f * std::sin(angle)});
        Engine::EngineLoop::Frame(FRAME);
        players.Update(FRAME);
        enemies.Update(FRAME);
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
    players.DestroyAll();
    ResetWorld();
}
BENCHMARK(BM_UnitsFrame)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
