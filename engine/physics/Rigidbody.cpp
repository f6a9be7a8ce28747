/*
 * Maps the ground plane of the 3D world onto a Box2D body: world X and Z become the body's x and
 * y, and world Y is dropped. While _record is null there is no body, so velocity is read from and
 * written to _pendingVelocity alone. The setting methods store their value first and then have
 * PhysicsWorld apply it from the component.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

glm::vec3 Rigidbody::Velocity() const {
    if (_record == nullptr) {
        return _pendingVelocity;
    }
    const b2Vec2 velocity = _record->Body->GetLinearVelocity();
    return {velocity.x, 0.0f, velocity.y};
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _pendingVelocity = glm::vec3(velocity.x, 0.0f, velocity.z);
    if (_record != nullptr) {
        _record->Body->SetLinearVelocity(b2Vec2(velocity.x, velocity.z));
        // Setting a zero velocity does not wake a sleeping body.
        if (velocity.x != 0.0f || velocity.z != 0.0f) {
            _record->Body->SetAwake(true);
        }
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    const b2Vec2 ground(force.x, force.z);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            // Spread over the next step; nothing to spread while the body does not exist.
            if (_record != nullptr) {
                // Box2D divides a force by mass, so an acceleration is multiplied first: 3 with
                // _mass 2 is passed as 6.
                _record->Body->ApplyForceToCenter(mode == ForceMode::Force ? ground : _mass * ground, true);
            }
            break;
        case ForceMode::Impulse:
            // An impulse of 6 with _mass 2 adds 3 to the velocity. Without a body the sum collects
            // in _pendingVelocity.
            SetVelocity(Velocity() + glm::vec3(force.x, 0.0f, force.z) / _mass);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(Velocity() + glm::vec3(force.x, 0.0f, force.z));
            break;
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    _isKinematic = kinematic;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

void Rigidbody::SetFixedRotation(bool fixed) {
    _fixedRotation = fixed;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses become 1e-4, which keeps the division in AddForce finite.
    _mass = mass > 0.0f ? mass : 1e-4f;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().AddBody(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().RemoveBody(*this);
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Rigidbody)
