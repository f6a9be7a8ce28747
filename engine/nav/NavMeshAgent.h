#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshPath.h"

namespace Engine {

class Rigidbody;

// A character that walks the navigation mesh in the crowd. It steers its object's Rigidbody by velocity
// when the object has one (physics then moves it and the agent follows the body), else it moves the
// transform itself; either way it turns the object toward where it walks at AngularSpeed.
//
// Paths are found by the crowd over the frames after SetDestination (PathPending meanwhile); a destination
// that moves only a little along an existing path is followed at once. Stopping (SetStopped) and arriving
// within StoppingDistance keep the path and brake with Acceleration. Moving the transform by code
// re-places the agent there; Warp does so and clears the path. Disabling takes it out of the crowd.
class NavMeshAgent : public Behaviour {
public:
    // Heads for the nearest mesh point to the target; false (logged) when the agent is not on the mesh or the
    // target is far from it.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 Destination() const { return _destination; }
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);
    void ResetPath();
    // Puts the agent at the nearest mesh point to the position and clears its path; false when there is none.
    bool Warp(const glm::vec3& position);

    bool PathPending() const;
    bool HasPath() const;
    // Along the path from the agent to its end; 0 without a path; while a new path is pending, the
    // distance along the previous one (infinity when there was none).
    float RemainingDistance() const;
    // The path from the agent to the target (false when none could be found).
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;
    // Follows a calculated path to its end; false for an invalid path.
    bool SetPath(const NavMeshPath& path);
    // Current velocity on the mesh.
    glm::vec3 Velocity() const;
    bool IsOnNavMesh() const { return _crowdIndex >= 0; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // Degrees per second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

    static constexpr auto Fields() {
        return std::tuple{Field("_speed", &NavMeshAgent::_speed),
                          Field("_acceleration", &NavMeshAgent::_acceleration),
                          Field("_angularSpeed", &NavMeshAgent::_angularSpeed),
                          Field("_stoppingDistance", &NavMeshAgent::_stoppingDistance),
                          Field("_radius", &NavMeshAgent::_radius),
                          Field("_height", &NavMeshAgent::_height)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;

    bool _stopped = false;
    bool _hasDestination = false;
    bool _arrived = false;
    glm::vec3 _destination{0.0f};
    int _crowdIndex = -1;
    uint64_t _syncedVersion = 0;
    // The remaining distance of the last known path, reported while a new one is pending.
    float _lastRemaining = std::numeric_limits<float>::infinity();
    bool _registered = false;
    // The remaining distance, kept until the agent or its path changes.
    mutable float _remainingCache = 0.0f;
    mutable bool _remainingKnown = false;
    // The body Steer drives, kept while it lives.
    Ref<Rigidbody> _body;
};

}  // namespace Engine
