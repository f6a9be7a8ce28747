/*
 * Forwards an agent's calls to NavWorld, which owns the crowd and works on the agent's private
 * fields as a friend. Enabling registers the agent and disabling takes it out. The setters that
 * the crowd must hear of store the value first and then call ApplyParameters, which reads it from
 * the field; an agent off the mesh keeps the value until it is placed.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavWorld.h"

namespace Engine {

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    return NavWorld::Instance().SetDestination(*this, target);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (_stopped != stopped) {
        _stopped = stopped;
        NavWorld::Instance().ApplyParameters(*this);
    }
}

void NavMeshAgent::ResetPath() {
    NavWorld::Instance().ResetPath(*this);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    return NavWorld::Instance().Warp(*this, position);
}

bool NavMeshAgent::PathPending() const {
    return NavWorld::Instance().PathPending(*this);
}

bool NavMeshAgent::HasPath() const {
    return NavWorld::Instance().HasPath(*this);
}

float NavMeshAgent::RemainingDistance() const {
    return NavWorld::Instance().RemainingDistance(*this);
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
    return NavWorld::Instance().CalculatePath(*this, target, path);
}

// Only the last corner is used: the crowd plans its own route there, so the corners between need
// not be met. A partial path is accepted and leads to the reachable point where it ends.
bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.PathStatus() == NavMeshPath::Status::Invalid || path.Corners().empty()) {
        return false;
    }
    return SetDestination(path.Corners().back());
}

glm::vec3 NavMeshAgent::Velocity() const {
    return NavWorld::Instance().Velocity(*this);
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = speed;
    NavWorld::Instance().ApplyParameters(*this);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = acceleration;
    NavWorld::Instance().ApplyParameters(*this);
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = radius;
    NavWorld::Instance().ApplyParameters(*this);
}

void NavMeshAgent::SetHeight(float height) {
    _height = height;
    NavWorld::Instance().ApplyParameters(*this);
}

// Places the agent at once when there is a mesh; otherwise the next build does.
void NavMeshAgent::OnEnable() {
    NavWorld::Instance().Register(*this);
}

void NavMeshAgent::OnDisable() {
    NavWorld::Instance().Unregister(*this);
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::NavMeshAgent)
