#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"

namespace Engine {

struct PhysicsBodyRecord;

// How AddForce changes a body's motion.
enum class ForceMode {
    Force = 0,           // mass * distance / s^2, spread over the next step
    Acceleration = 1,    // distance / s^2, whatever the mass, over the next step
    Impulse = 2,         // mass * distance / s, at once
    VelocityChange = 3,  // distance / s, at once, whatever the mass
};
FRONTIER_ENUM(ForceMode, {ForceMode::Force, "Force"}, {ForceMode::Acceleration, "Acceleration"},
              {ForceMode::Impulse, "Impulse"}, {ForceMode::VelocityChange, "VelocityChange"})

// A moving body on the ground plane for the colliders on its object and below it. Dynamic bodies are moved
// by velocity, forces and pushes from solid colliders; kinematic bodies only by their velocity and by code.
// The body follows its transform when code moves the transform (a teleport: velocity is kept), and the
// transform follows the body after every physics step (X and Z; Y stays as it is). With FixedRotation the
// body never turns by itself; its yaw still follows the transform.
//
// It is a behaviour only for its lifecycle: the body exists while the object is active and the component
// enabled.
class Rigidbody : public Behaviour {
public:
    // World velocity in units per second; Y is always 0.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    bool FixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixed);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Linear damping per second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);

    static constexpr auto Fields() {
        return std::tuple{Field("_isKinematic", &Rigidbody::_isKinematic),
                          Field("_fixedRotation", &Rigidbody::_fixedRotation),
                          Field("_mass", &Rigidbody::_mass), Field("_drag", &Rigidbody::_drag)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool _isKinematic = false;
    bool _fixedRotation = true;
    float _mass = 1.0f;
    float _drag = 0.0f;
    // Kept while the body does not exist, applied when it is made.
    glm::vec3 _pendingVelocity{0.0f};
    PhysicsBodyRecord* _record = nullptr;
};

}  // namespace Engine
