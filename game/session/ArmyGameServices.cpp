/*
 * Carries soldier requests to whichever model holds the answer: the mob container for spawning and
 * counting, the player's group for followers, the current save data for the purchase count.
 * Nothing is cached, so each call works on the present game and falls back to a neutral result
 * when a link of the chain is absent.
 */
#include "game/session/ArmyGameServices.h"

#include "framework/model/Models.h"
#include "game/session/GameModel.h"
#include "game/units/MobContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/player/GroupComponent.h"

namespace Game::Scripts {

namespace {

using GeneralTools::Model::Models;

GroupComponent* PlayerGroup() {
    const auto game = Models::Get<GameModel>();
    return game && game->Player() ? game->Player()->GetComponent<GroupComponent>() : nullptr;
}

UnitsSaveData* SavedUnits() {
    const auto game = Models::Get<GameModel>();
    return game && game->CurrentData ? game->CurrentData->UnitsSaveData().get() : nullptr;
}

}  // namespace

// Only a mob whose view is of the asked side qualifies. It is placed before it is sent to the dot,
// so it sets out from the given position; null means that none was spawned.
std::shared_ptr<MobModel> ArmyGameServices::SpawnSoldier(SideType side, const glm::vec3& at, ArmyDot& dot) {
    const auto mobs = Models::Get<MobContainer>();
    const auto mob = mobs ? mobs->SpawnMob([side](MobView& view) { return view.Side() == side; }) : nullptr;
    if (mob) {
        mob->SetPosition(at);
        mob->GoToArmy(dot);
    }
    return mob;
}

int ArmyGameServices::SoldierCount(SideType side) const {
    const auto mobs = Models::Get<MobContainer>();
    return mobs ? mobs->GetMobCountSideOf(side) : 0;
}

bool ArmyGameServices::GroupCanTakeSoldier() const {
    const GroupComponent* group = PlayerGroup();
    return group != nullptr && group->CanAddMob();
}

// Does not ask CanAddMob itself; GroupCanTakeSoldier is the separate question for that.
void ArmyGameServices::JoinGroup(const std::shared_ptr<MobModel>& mob) {
    if (GroupComponent* group = PlayerGroup(); group != nullptr && mob) {
        group->SetMob(mob);
    }
}

// The -1 sets "no save data" apart from a true count of 0.
int ArmyGameServices::BoughtCount() const {
    const UnitsSaveData* saved = SavedUnits();
    return saved != nullptr ? saved->Allies.All : -1;
}

void ArmyGameServices::SetBoughtCount(int count) {
    if (UnitsSaveData* saved = SavedUnits()) {
        saved->Allies.All = count;
    }
}

}  // namespace Game::Scripts
