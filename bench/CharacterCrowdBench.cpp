#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/FrameScenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::SceneObject;

constexpr const char* CONTROLLER = R"({
  "parameters": [{"name": "Speed"}],
  "layers": [{"name": "Base", "states": [{"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"}],
    "transitions": [
      {"from": "idle", "to": "walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
      {"from": "walk", "to": "idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]}],
  "clips": [{"name": "idle", "length": 1, "loop": true},
    {"name": "walk", "length": 0.8, "loop": true, "events": [{"time": 0.4, "function": "Step"}],
     "curves": [{"path": "LegL", "property": "localEulerAngles", "keys": [{"t": 0, "v": [-30, 0, 0]}, {"t": 0.4, "v": [30, 0, 0]}, {"t": 0.8, "v": [-30, 0, 0]}]},
                {"path": "LegR", "property": "localEulerAngles", "keys": [{"t": 0, "v": [30, 0, 0]}, {"t": 0.4, "v": [-30, 0, 0]}, {"t": 0.8, "v": [30, 0, 0]}]}]}]
})";

constexpr uint32_t DETECT_LAYER = 20;

struct Walker {
    Engine::NavMeshAgent* Agent;
    Engine::Animator* Animator;
    glm::vec3 Home;
};

// A 60 x 60 map of 10 x 10 tiles with a few rocks, pads (static triggers) and walls, and `count`
// characters: a rigid body with a capsule, a detection sphere on a child (on a layer that ignores itself),
// two animated legs, an agent.
// Half of them chase one of four targets that circle the map, re-pathing whenever no path is pending and
// stopping within 2 units (as enemies do); the other half stroll between two points.
std::vector<Walker> BuildScene(int count) {
    // Detection spheres look for bodies, not for one another.
    Engine::Physics::IgnoreLayerCollision(DETECT_LAYER, DETECT_LAYER);
    std::vector<Engine::NavBox> ground;
    for (int x = -3; x < 3; ++x) {
        for (int z = -3; z < 3; ++z) {
            ground.push_back({{x * 10.0f + 5.0f, -0.5f, z * 10.0f + 5.0f}, {10, 1, 10}, 0});
        }
    }
    std::vector<Engine::NavBox> rocks{
        {{12, 1, 12}, {3, 2, 3}, 0}, {{-15, 1, 8}, {4, 2, 2}, 30}, {{5, 1, -18}, {2, 2, 6}, 0}};
    Engine::NavMesh::Build(ground, rocks, Bench::CrowdFor(count));
    for (const auto& rock : rocks) {
        SceneObject* wall = SceneObject::Create("Rock");
        wall->GetTransform()->SetPosition(rock.Center);
        wall->GetTransform()->SetEulerAngles({0, rock.YawDegrees, 0});
        wall->AddComponent<Engine::BoxCollider>()->SetSize(rock.Size);
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject* pad = SceneObject::Create("Pad");
        pad->GetTransform()->SetPosition(
            {std::fmod(i * 7.3f, 50.0f) - 25.0f, 0, std::fmod(i * 3.7f, 50.0f) - 25.0f});
        auto* box = pad->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 0.2f, 2});
        box->SetTrigger(true);
    }

    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::FromJson(Engine::Json::parse(CONTROLLER), *controller);
    std::vector<Walker> walkers;
    for (int i = 0; i < count; ++i) {
        SceneObject* root = SceneObject::Create("Character");
        const glm::vec3 home(std::fmod(i * 2.9f, 50.0f) - 25.0f, 0, std::fmod(i * 1.7f, 50.0f) - 25.0f);
        root->GetTransform()->SetPosition(home);
        root->SetLayer(13);
        root->AddComponent<Engine::Rigidbody>();
        auto* capsule = root->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.4f);
        SceneObject* sensor = SceneObject::Create("Detect", root->GetTransform());
        sensor->SetLayer(DETECT_LAYER);
        auto* sphere = sensor->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(3.0f);
        sphere->SetTrigger(true);
        SceneObject* body = SceneObject::Create("Body", root->GetTransform());
        SceneObject::Create("LegL", body->GetTransform());
        SceneObject::Create("LegR", body->GetTransform());
        auto* animator = body->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        auto* agent = root->AddComponent<Engine::NavMeshAgent>();
        agent->SetRadius(0.4f);
        agent->SetSpeed(3.0f);
        walkers.push_back({agent, animator, home});
    }
    return walkers;
}

void BM_CharactersFrame(benchmark::State& state) {
    // The walk clip's step events have no receiver here: their warnings are neither printed nor kept
    // while the frames are timed.
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    std::vector<Walker> walkers = BuildScene(static_cast<int>(state.range(0)));
    int frame = 0;
    auto updateUnits = [&] {
        const float t = static_cast<float>(frame) / 60.0f;
        for (size_t i = 0; i < walkers.size(); ++i) {
            Walker& w = walkers[i];
            if (i % 2 == 0) {
                // Four targets (the player, allies, stations) moving round the map.
                const float angle = t * 0.3f + static_cast<float>(i % 8) * 0.785f;
                const glm::vec3 target(20.0f * std::cos(angle), 0, 20.0f * std::sin(angle));
                if (!w.Agent->PathPending()) {
                    w.Agent->SetDestination(target);
                    w.Agent->SetStopped(w.Agent->RemainingDistance() <= 2.0f);
                }
            } else if (!w.Agent->PathPending() && w.Agent->RemainingDistance() < 0.5f) {
                const bool atHome = glm::length(w.Agent->GetTransform()->Position() - w.Home) < 1.0f;
                w.Agent->SetDestination(atHome ? -w.Home : w.Home);
            }
            w.Animator->SetFloat("Speed", glm::length(w.Agent->Velocity()));
        }
        ++frame;
    };
    // Settle: the first paths and contacts.
    for (int i = 0; i < 120; ++i) {
        updateUnits();
        Engine::EngineLoop::Frame(1.0f / 60.0f);
    }
    for (auto _ : state) {
        updateUnits();
        Engine::EngineLoop::Frame(1.0f / 60.0f);
    }
    Engine::EngineLoop::Reset();
}
BENCHMARK(BM_CharactersFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
