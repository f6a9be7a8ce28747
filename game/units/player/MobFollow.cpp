/*
 * Ties one soldier to its group: Create hands the soldier its membership, GetFollowPosition gives
 * the spot to walk to, and RemoveFromGroup ends the tie.
 */
#include "game/units/player/MobFollow.h"

#include "game/units/player/GroupComponent.h"
#include "game/units/player/IFollowGroupMember.h"

namespace Game::Scripts {

MobFollow::MobFollow(std::weak_ptr<IFollowGroupMember> mob, Engine::Transform* leader, GroupComponent* group)
    : _mob(std::move(mob)), _leader(leader), _groupComponent(group) {}

std::shared_ptr<MobFollow> MobFollow::Create(const std::shared_ptr<IFollowGroupMember>& mob,
                                             Engine::Transform* leader, GroupComponent* group) {
    // Shared ownership has to exist before the soldier is told, since RemoveFromGroup relies on
    // shared_from_this.
    auto member = std::make_shared<MobFollow>(mob, leader, group);
    if (mob) {
        mob->SetMobFollow(member);
    }
    return member;
}

glm::vec3 MobFollow::GetFollowPosition() const {
    const Engine::Transform* leader = _leader.Get();
    return leader != nullptr ? leader->Position() + _position : _position;
}

void MobFollow::RemoveFromGroup() {
    // Keep this member alive through the removal: the group may hold the last reference.
    const auto self = shared_from_this();
    if (GroupComponent* group = _groupComponent) {
        // Cleared before the group is called, so a repeated call finds no group and does nothing.
        _groupComponent = nullptr;
        group->Remove(self.get());
    }
}

}  // namespace Game::Scripts
