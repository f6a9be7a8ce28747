/*
 * Passes navigation calls on to the single NavWorld, which holds the mesh and the crowd. Building
 * from the scene first gathers world boxes from the marker components and then takes the same
 * route as building from given boxes. A hook in the engine's reset phase drops the mesh.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/nav/NavWorld.h"

namespace Engine {

bool NavMesh::Build(const std::vector<NavBox>& walkable, const std::vector<NavBox>& obstacles,
                    const NavMeshBuildSettings& settings) {
    return NavWorld::Instance().Build(walkable, obstacles, settings);
}

bool NavMesh::BuildFromScene(SceneObject* root, const NavMeshBuildSettings& settings) {
    std::vector<NavBox> walkable;
    std::vector<NavBox> obstacles;
    // Collects from one object and everything below it, so the same code serves a given root and
    // each top object of the scene.
    auto gather = [&](const SceneObject& object) {
        for (const NavMeshWalkable* ground : object.GetComponentsInChildren<NavMeshWalkable>(false)) {
            walkable.push_back(ground->WorldBox());
        }
        for (const NavMeshObstacle* obstacle : object.GetComponentsInChildren<NavMeshObstacle>(false)) {
            obstacles.push_back(obstacle->WorldBox());
        }
    };
    if (root != nullptr) {
        gather(*root);
    } else {
        for (const auto& top : Scene::Active().Roots()) {
            // A destroyed object can still be listed among the roots; its boxes must not shape the
            // new mesh.
            if (!top->IsDestroyed()) {
                gather(*top);
            }
        }
    }
    // With no markers found both lists are empty, and Build clears the old mesh and returns false.
    return Build(walkable, obstacles, settings);
}

void NavMesh::Clear() {
    NavWorld::Instance().Clear();
}

bool NavMesh::HasMesh() {
    return NavWorld::Instance().HasMesh();
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& position, float maxDistance) {
    return NavWorld::Instance().SamplePosition(position, maxDistance);
}

namespace {
// The navigation mesh built for a map goes with the map.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { NavMesh::Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
