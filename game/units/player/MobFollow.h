#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Scripts {

class GroupComponent;
class IFollowGroupMember;

// One soldier's place in the player's follow group: an offset from the leader (the player's view), read
// against the leader's present position whenever the soldier asks.
class MobFollow : public std::enable_shared_from_this<MobFollow> {
public:
    // Use Create: the soldier is handed the new membership, which it shares with the group.
    MobFollow(std::weak_ptr<IFollowGroupMember> mob, Engine::Transform* leader, GroupComponent* group);
    static std::shared_ptr<MobFollow> Create(const std::shared_ptr<IFollowGroupMember>& mob,
                                             Engine::Transform* leader, GroupComponent* group);

    std::shared_ptr<IFollowGroupMember> Mob() const { return _mob.lock(); }
    void SetFollowPosition(const glm::vec3& offset) { _position = offset; }
    // The leader's world position plus the offset; the offset alone once the leader is gone.
    glm::vec3 GetFollowPosition() const;
    const glm::vec3& Offset() const { return _position; }
    // Leaves the group; the other members keep their places.
    void RemoveFromGroup();
    // The group is gone; leaving it later does nothing.
    void Detach() { _groupComponent = nullptr; }

private:
    std::weak_ptr<IFollowGroupMember> _mob;
    Engine::Ref<Engine::Transform> _leader;
    glm::vec3 _position{0.0f};
    GroupComponent* _groupComponent;
};

}  // namespace Game::Scripts
