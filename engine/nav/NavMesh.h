#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

class SceneObject;

// A box in world space turned by a yaw about the vertical axis: a piece of walkable ground (its top face is
// walked on) or an obstacle carved out of the ground below and around it.
struct NavBox {
    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};
    float YawDegrees = 0.0f;
};

// How the navigation mesh is built. Lengths in world units.
struct NavMeshBuildSettings {
    float CellSize = 0.2f;     // horizontal resolution
    float CellHeight = 0.1f;   // vertical resolution
    float AgentRadius = 0.4f;  // the mesh keeps this far from edges and obstacles
    float AgentHeight = 2.0f;
    float AgentMaxClimb = 0.4f;
    float AgentMaxSlope = 45.0f;  // degrees
    // The crowd's capacity. The game's largest crowds hold a few dozen agents at most, and the crowd looks
    // at every slot, used or not, several times a frame.
    int MaxAgents = 128;

    static constexpr auto Fields() {
        return std::tuple{Field("CellSize", &NavMeshBuildSettings::CellSize),
                          Field("CellHeight", &NavMeshBuildSettings::CellHeight),
                          Field("AgentRadius", &NavMeshBuildSettings::AgentRadius),
                          Field("AgentHeight", &NavMeshBuildSettings::AgentHeight),
                          Field("AgentMaxClimb", &NavMeshBuildSettings::AgentMaxClimb),
                          Field("AgentMaxSlope", &NavMeshBuildSettings::AgentMaxSlope),
                          Field("MaxAgents", &NavMeshBuildSettings::MaxAgents)};
    }
};

// The one navigation mesh of the scene and the crowd that walks on it. A map builds it when it is placed;
// agents (NavMeshAgent) join it as they are enabled and are re-placed when the mesh is rebuilt. The crowd
// moves every frame in the engine loop's Update hooks, after the behaviours' Update, so that destinations set
// in Update are followed in the same frame.
class NavMesh {
public:
    // Builds the mesh from the top faces of the walkable boxes, minus the obstacles. Replaces any mesh
    // before. False (logged) when nothing walkable remains.
    static bool Build(const std::vector<NavBox>& walkable, const std::vector<NavBox>& obstacles,
                      const NavMeshBuildSettings& settings = {});
    // Builds from the NavMeshWalkable and NavMeshObstacle components on active objects at and below root
    // (the whole scene when root is null).
    static bool BuildFromScene(SceneObject* root = nullptr, const NavMeshBuildSettings& settings = {});
    static void Clear();
    static bool HasMesh();

    // The nearest point of the mesh within maxDistance (horizontally) of the position, or nothing.
    static std::optional<glm::vec3> SamplePosition(const glm::vec3& position, float maxDistance);

    // Drops the mesh and the crowd; for tests.
    static void Reset() { Clear(); }
};

}  // namespace Engine
