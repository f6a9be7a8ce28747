#pragma once

#include <memory>
#include <tuple>

#include "game/core/ModelsContainer.h"
#include "game/units/MobModel.h"

namespace Game::Scripts {

// The allied soldiers bought at the soldier shop. A soldier leaves the list when its character dies; a
// level clear disposes of them all. Soldiers are not saved themselves: the shop saves how many it sold
// and buys them again when the game loads.
class MobContainer : public ModelsContainer<MobModel> {
public:
    using MobPtr = std::shared_ptr<MobModel>;

    ~MobContainer() override;

    // A new started soldier with a pooled view that passes the predicate, under the scene's units root;
    // null when the pool has none.
    MobPtr SpawnMob(const GeneralTools::Pooling::TemplatePredicate<MobView>& predicate);
    int GetMobCountSideOf(SideType side) const;
    void Remove(MobModel* mob);
    // Disposes of every soldier (no OnDie) and empties the list.
    void DestroyAll();
    const std::vector<MobPtr>& Mobs() const { return All; }

    // Nothing of the soldiers goes into the saved game.
    static constexpr auto Fields() { return std::tuple{}; }

private:
    void Unhook(MobModel& mob);

    std::vector<std::pair<std::weak_ptr<MobModel>, GeneralTools::Event<MobModel*>::Id>> _dieHooks;
};

}  // namespace Game::Scripts
