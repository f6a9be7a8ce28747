#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/LayerCollisionMatrix.h"

namespace Engine {

class Collider;

// What a ray met. The collider is valid for the current call only.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    // Along the ray, in world units.
    float Distance = 0.0f;
};

// Queries and settings of the physics world. The world steps 50 times a second of scaled time inside the
// engine loop's fixed step, right after the behaviours' FixedUpdate.
//
// Contact rules (trigger enter and exit, OnTriggerEnter/OnTriggerExit on behaviours):
// - A pair reports when at least one of the two is a trigger, both are enabled on active objects, their
//   layers collide, and they do not move with the same rigid body. Trigger against trigger reports, and so
//   does a static trigger against a static collider (the game's pads and zones need no rigid body).
// - Contacts are found after each step: an enter comes in the first step in which the pair overlaps, an exit
//   in the first step in which it no longer does (moved apart, resized, teleported away, layers no longer
//   colliding).
// - A collider enabled (or activated, or created) inside another gets an enter at the next step.
// - Disabling or deactivating a collider, or destroying its object, ends its contacts silently: no exit is
//   sent to either side. Enabled again inside, it gets a new enter.
// - Each side hears the other collider: the behaviours on the collider's own object, and, when the collider
//   moves with a rigid body on a parent object, also the behaviours on the rigid body's object. Disabled
//   behaviours hear them too (they may enable themselves in answer).
// - Events of one step are delivered in a stable order; one whose pair ended during delivery (a handler
//   disabled or destroyed one side) is dropped.
class Physics {
public:
    // Layer masks: bit n stands for layer n.
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    // The nearest collider on the ray within maxDistance whose layer is in the mask. The ray runs on the
    // ground plane (its horizontal part); a collider the ray starts inside is not met. Triggers are seen
    // unless hitTriggers is false.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             uint32_t layerMask = ALL_LAYERS, bool hitTriggers = true);
    // Every enabled collider that overlaps the sphere (its disc on the ground plane), in the order the
    // colliders joined the world.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                uint32_t layerMask = ALL_LAYERS, bool hitTriggers = true);

    // The layer collision matrix: by default every layer collides with every layer.
    static void IgnoreLayerCollision(uint32_t layerA, uint32_t layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(uint32_t layerA, uint32_t layerB);
    // Replaces the whole matrix with the pairs listed.
    static void SetCollisionMatrix(const LayerCollisionMatrix& matrix);

    // Runs one step of the given seconds now (the engine loop calls it; tests may too).
    static void Simulate(float seconds);

    // Back to the default matrix, for tests. Colliders and bodies leave the world with their objects.
    static void Reset();
};

}  // namespace Engine
