/*
 * Keeps the player's followers and spreads them over a ring. Joining creates a membership shared
 * by group and soldier, then UpdatePlaces gives each member an offset by its index and tells its
 * soldier to move there.
 */
#include "game/units/player/GroupComponent.h"

#include <algorithm>
#include <cmath>

#include "game/presentation/views/UnitView.h"
#include "game/units/UnitModel.h"
#include "game/units/player/IFollowGroupMember.h"
#include "game/units/player/MobFollow.h"

namespace Game::Scripts {

GroupComponent::GroupComponent(UnitModel* model)
    : BaseComponentOf(model), _leadership(model->GetParam(GameParamType::Leadership, 0.0f, true)) {}

GroupComponent::~GroupComponent() {
    // Soldiers may keep their membership past the player's components; it then leads nowhere.
    for (const auto& member : _group) {
        member->Detach();
    }
}

// Joining does not check this limit, so the caller has to ask before handing over a soldier.
bool GroupComponent::CanAddMob() const {
    return static_cast<int>(_group.size()) < _leadership->IntValue();
}

void GroupComponent::SetMob(const std::shared_ptr<IFollowGroupMember>& mob) {
    Join(mob);
    UpdatePlaces();
}

void GroupComponent::SetMobs(const std::vector<std::shared_ptr<IFollowGroupMember>>& mobs) {
    for (const auto& mob : mobs) {
        Join(mob);
    }
    // Places depend on the final count, so they are handed out once, after the whole batch has
    // joined.
    UpdatePlaces();
}

void GroupComponent::Remove(const MobFollow* member) {
    const auto found =
        std::find_if(_group.begin(), _group.end(),
                     [member](const std::shared_ptr<MobFollow>& entry) { return entry.get() == member; });
    if (found != _group.end()) {
        _group.erase(found);
    }
}

glm::vec3 GroupComponent::PlaceOffset(int index, int count) {
    if (count <= 0) {
        return glm::vec3(0.0f);
    }
    // Four members stand 90 degrees apart. Seven get 360 / 7 = 51, so the last stands at 306 and
    // the gap back to the first is 54.
    const float degrees = static_cast<float>(index * (360 / count));
    const float radians = glm::radians(degrees);
    return {RADIUS * std::cos(radians), 0.0f, RADIUS * std::sin(radians)};
}

void GroupComponent::Join(const std::shared_ptr<IFollowGroupMember>& mob) {
    UnitView* view = Model()->View();
    _group.push_back(MobFollow::Create(mob, view != nullptr ? view->GetTransform() : nullptr, this));
}

void GroupComponent::UpdatePlaces() {
    // Copied: a soldier answering its new place may leave the group.
    const auto members = _group;
    const int count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) {
        members[i]->SetFollowPosition(PlaceOffset(i, count));
        // A member whose soldier is gone still counts and takes up a place; only the call is
        // skipped.
        if (const auto mob = members[i]->Mob()) {
            mob->OnUpdateFollowPosition();
        }
    }
}

}  // namespace Game::Scripts
