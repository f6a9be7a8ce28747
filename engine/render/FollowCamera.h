#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/MathJson.h"
#include "engine/core/Ref.h"
#include "engine/core/RefJson.h"
#include "engine/core/Transform.h"

namespace Engine {

// A camera rig: after every Update it moves its object to the follow target plus an offset (in world
// space) and, with a look-at target, turns the object to face that target. Without a look-at target the
// rotation set on the object is kept. Damping is the time constant in seconds of the smoothing (0 snaps).
class FollowCamera : public Behaviour {
public:
    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }
    Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }
    const glm::vec3& Offset() const { return _offset; }
    void SetOffset(const glm::vec3& offset) { _offset = offset; }
    float Damping() const { return _damping; }
    void SetDamping(float seconds) { _damping = seconds; }

    // Jumps to the place the rig is heading for, without smoothing.
    void Snap();

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(FollowCamera, _follow), FRONTIER_FIELD(FollowCamera, _lookAt),
                          FRONTIER_FIELD(FollowCamera, _offset), FRONTIER_FIELD(FollowCamera, _damping)};
    }

protected:
    void LateUpdate() override;

private:
    void Place(float blend);

    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    glm::vec3 _offset{0.0f, 12.0f, -9.0f};
    float _damping = 0.0f;
};

}  // namespace Engine
