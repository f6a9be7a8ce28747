#include "engine/render/FollowCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

void FollowCamera::LateUpdate() {
    // Smoothing by time constant is frame-rate independent: the same share of the way is left after the
    // same time whatever the frame length.
    const float dt = Time::DeltaTime();
    const float blend = _damping > 0.0f ? 1.0f - std::exp(-dt / _damping) : 1.0f;
    Place(blend);
}

void FollowCamera::Snap() {
    Place(1.0f);
}

void FollowCamera::Place(float blend) {
    Transform* transform = GetTransform();
    if (const Transform* follow = _follow.Get()) {
        const glm::vec3 goal = follow->Position() + _offset;
        transform->SetPosition(glm::mix(transform->Position(), goal, blend));
    }
    if (const Transform* lookAt = _lookAt.Get()) {
        transform->LookAt(lookAt->Position());
    }
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::FollowCamera)
