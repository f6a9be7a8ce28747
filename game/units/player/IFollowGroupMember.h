#pragma once

#include <memory>

namespace Game::Scripts {

class MobFollow;

// A soldier as the player's follow group sees it: it is told when it joins the group (and leaves its
// barracks slot) and whenever its place on the ring around the player changes.
class IFollowGroupMember {
public:
    virtual ~IFollowGroupMember() = default;

    // The soldier's membership in the group; the soldier forgets its barracks slot.
    virtual void SetMobFollow(std::shared_ptr<MobFollow> mobFollow) = 0;
    // The soldier heads for its place (MobFollow::GetFollowPosition).
    virtual void OnUpdateFollowPosition() = 0;
};

}  // namespace Game::Scripts
