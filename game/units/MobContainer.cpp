/*
 * Owns the list of living soldiers and ties each one's place in it to its OnDie event. SpawnMob
 * adds a soldier together with a death hook, and Remove, called through that hook, takes both away
 * again. The hooks refer to soldiers weakly, so the list alone decides what the container keeps
 * alive.
 */
#include "game/units/MobContainer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/interfaces/GameServices.h"

namespace Game::Scripts {

// The handlers capture this container, and a soldier may outlive it through another reference.
MobContainer::~MobContainer() {
    for (const auto& mob : All) {
        Unhook(*mob);
    }
}

MobContainer::MobPtr MobContainer::SpawnMob(
    const GeneralTools::Pooling::TemplatePredicate<MobView>& predicate) {
    auto mob = std::make_shared<MobModel>();
    mob->Init();
    // The view comes before the listing, so a failed spawn leaves neither an entry nor a hook
    // behind.
    if (mob->SpawnView(GameServices::Current().UnitRoot(), true, predicate) == nullptr) {
        Engine::Log::Error("There is no soldier view to spawn");
        return nullptr;
    }
    All.push_back(mob);
    mob->Start();
    const auto id = mob->OnDie.Add([this](MobModel* dead) { Remove(dead); });
    _dieHooks.emplace_back(mob, id);
    return mob;
}

// A soldier without a view has no side and is not counted.
int MobContainer::GetMobCountSideOf(SideType side) const {
    return static_cast<int>(std::count_if(All.begin(), All.end(), [side](const MobPtr& mob) {
        const MobView* view = mob->View();
        return view != nullptr && view->Side() == side;
    }));
}

void MobContainer::Unhook(MobModel& mob) {
    const auto found = std::find_if(_dieHooks.begin(), _dieHooks.end(),
                                    [&mob](const auto& hook) { return hook.first.lock().get() == &mob; });
    if (found != _dieHooks.end()) {
        mob.OnDie.Remove(found->second);
        _dieHooks.erase(found);
    }
}

// Drops the container's reference without disposing of the soldier; during OnDie,
// MobModel::TakeDown keeps it alive until it has finished.
void MobContainer::Remove(MobModel* mob) {
    if (mob == nullptr) {
        return;
    }
    Unhook(*mob);
    std::erase_if(All, [mob](const MobPtr& held) { return held.get() == mob; });
}

void MobContainer::DestroyAll() {
    // Walks a copy, so the loop holds each soldier until its Dispose has returned, whatever
    // happens to the list.
    const std::vector<MobPtr> mobs = All;
    for (const auto& mob : mobs) {
        Unhook(*mob);
        mob->Dispose();
    }
    All.clear();
    _dieHooks.clear();
}

}  // namespace Game::Scripts
