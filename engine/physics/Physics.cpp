/*
 * Forwards the static physics calls to the one PhysicsWorld, which holds all the state, and
 * registers, while statics are initialised, a hook that restores the default layer matrix in the
 * engine loop's reset phase.
 */
#include "engine/physics/Physics.h"

#include "engine/core/EngineLoop.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask, bool hitTriggers) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              bool hitTriggers) {
    return PhysicsWorld::Instance().OverlapSphere(center, radius, layerMask, hitTriggers);
}

void Physics::IgnoreLayerCollision(uint32_t layerA, uint32_t layerB, bool ignore) {
    // The world stores which layers collide, the opposite of the flag passed here, hence the
    // negation.
    PhysicsWorld::Instance().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(uint32_t layerA, uint32_t layerB) {
    // A layer of 32 or more gives false here, because LayersCollide answers true for it whatever
    // the matrix holds.
    return !PhysicsWorld::Instance().LayersCollide(layerA, layerB);
}

void Physics::SetCollisionMatrix(const LayerCollisionMatrix& matrix) {
    PhysicsWorld::Instance().SetCollisionMatrix(matrix);
}

void Physics::Simulate(float seconds) {
    PhysicsWorld::Instance().Step(seconds);
}

void Physics::Reset() {
    PhysicsWorld::Instance().ResetSettings();
}

namespace {
// Layer rules and gravity set by a run go back to the defaults.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Physics::Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
