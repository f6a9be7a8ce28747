#pragma once

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"

namespace Engine {

class NavMeshAgent;
class Rigidbody;

// The navigation mesh (Detour), its query object and the crowd (DetourCrowd), and the agents that walk it.
class NavWorld {
public:
    static NavWorld& Instance();

    bool Build(const std::vector<NavBox>& walkable, const std::vector<NavBox>& obstacles,
               const NavMeshBuildSettings& settings);
    void Clear();
    bool HasMesh() const { return _mesh != nullptr; }
    // The built Detour mesh (null before a build), for benchmarks that step the library on its own.
    const dtNavMesh* DetourMesh() const { return _mesh.get(); }
    std::optional<glm::vec3> SamplePosition(const glm::vec3& position, float maxDistance) const;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void ApplyParameters(NavMeshAgent& agent);

    bool SetDestination(NavMeshAgent& agent, const glm::vec3& target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const glm::vec3& position);
    bool PathPending(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool CalculatePath(const NavMeshAgent& agent, const glm::vec3& target, NavMeshPath& path) const;
    glm::vec3 Velocity(const NavMeshAgent& agent) const;

    // One frame of the crowd.
    void Update(float deltaTime);

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
    };

    NavWorld();
    // The nearest polygon within the given horizontal and vertical reach, with the point on it.
    bool Nearest(const glm::vec3& position, float horizontal, float vertical, dtPolyRef& ref,
                 glm::vec3& point) const;
    // The nearest polygon within the reach of destinations and warps.
    bool NearestOnMesh(const glm::vec3& position, dtPolyRef& ref, glm::vec3& point) const;
    void Place(NavMeshAgent& agent);
    void Unplace(NavMeshAgent& agent);
    dtCrowdAgentParams Parameters(const NavMeshAgent& agent) const;
    float PathLength(const dtCrowdAgent& crowdAgent) const;
    void FollowTransform(NavMeshAgent& agent);
    void UpdateArrival(NavMeshAgent& agent);
    // Leaves out the crowd's avoidance sampling for an agent it cannot move this frame.
    void AvoidOnlyWhenMoving(NavMeshAgent& agent);
    // The object's first Rigidbody (as GetComponent finds it), or null.
    static Rigidbody* BodyOf(NavMeshAgent& agent);
    void Steer(NavMeshAgent& agent, float deltaTime);

    std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
    std::unique_ptr<dtCrowd, CrowdDeleter> _crowd;
    dtQueryFilter _filter;
    NavMeshBuildSettings _settings;
    std::vector<NavMeshAgent*> _agents;
};

}  // namespace Engine
