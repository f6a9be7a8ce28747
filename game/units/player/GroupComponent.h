#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "framework/model/BaseComponentOf.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

class IFollowGroupMember;
class MobFollow;
class UnitModel;

// The allied soldiers that follow the player, on a ring around it. The group holds at most as many
// soldiers as the player's Leadership; places are handed out when a soldier joins.
class GroupComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    // Radius of the ring, in world units.
    static constexpr float RADIUS = 0.3f;

    explicit GroupComponent(UnitModel* model);
    ~GroupComponent() override;

    // Whether the group has fewer members than the integer value of Leadership.
    bool CanAddMob() const;
    // The barracks hands over a soldier: it joins, and every member gets its place anew.
    void SetMob(const std::shared_ptr<IFollowGroupMember>& mob);
    void SetMobs(const std::vector<std::shared_ptr<IFollowGroupMember>>& mobs);
    // Takes the member out; the others keep their places until the next soldier joins.
    void Remove(const MobFollow* member);

    const std::vector<std::shared_ptr<MobFollow>>& Members() const { return _group; }

    // The offset of member index of count members: (r cos a, 0, r sin a) with a = index * (360 div count)
    // degrees, integer division; zero for an empty group.
    static glm::vec3 PlaceOffset(int index, int count);

private:
    void Join(const std::shared_ptr<IFollowGroupMember>& mob);
    void UpdatePlaces();

    std::shared_ptr<GameParam> _leadership;
    std::vector<std::shared_ptr<MobFollow>> _group;
};

}  // namespace Game::Scripts
