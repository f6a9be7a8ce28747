#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/events/Event.h"
#include "game/core/ModelsContainer.h"
#include "game/core/enums/UnitType.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

// A group of characters: it owns its units, creates them through one spawn operation per kind, updates them
// once per frame, removes an enemy when it dies, and destroys every unit when a level is cleared. The game
// model holds three: the player, the enemies (camp guards and neutral creatures with them) and the allies.
class UnitContainer : public ModelsContainer<UnitModel> {
public:
    using UnitPtr = std::shared_ptr<UnitModel>;

    UnitContainer() = default;
    ~UnitContainer() override;

    // Raised by SpawnAlly with the new unit before its caller binds and initialises it.
    GeneralTools::Event<UnitModel*> OnSpawnAlly;
    // Raised by SpawnEnemy after the unit started, and by SpawnEnemyModel before its caller initialises it.
    GeneralTools::Event<UnitModel*> OnSpawnEnemy;

    // The player unit: the one already in the group (restored from the saved game) with a new view, else a
    // new one.
    UnitPtr SpawnPlayer();
    UnitPtr SpawnEnemy();
    // A creature whose view has the given Type; its spawner removes it when it dies.
    UnitPtr SpawnNeutral(UnitType type);
    UnitPtr SpawnAICustomer();
    UnitPtr SpawnWaiter();
    // New bare units that the caller binds to a view, initialises and starts.
    UnitPtr SpawnEnemyModel();
    UnitPtr SpawnAlly();

    std::vector<UnitPtr> GetUnitsByType(UnitType type) const;
    // The group's own list.
    std::vector<UnitPtr>& GetAll() { return All; }
    const std::vector<UnitPtr>& GetAll() const { return All; }

    // Unhooks the group from the unit's death and destroys it.
    void RemoveUnit(UnitModel* unit);
    // Ends the unit's components, parks its view and takes it out of the group.
    void Destroy(UnitModel* unit);
    // Destroys every unit of the group and empties it.
    void DestroyAll();
    // Takes the loaded list as the group's own (the saved game).
    void CopyFrom(const UnitContainer& source);

    // Seconds after the player's death at which the player group asks for the respawn.
    static constexpr float RESPAWN_DELAY = 3.0f;
    // What the player group calls when the respawn falls due (the game model's respawn).
    void SetRespawnHandler(std::function<void()> handler) { _respawnHandler = std::move(handler); }
    bool RespawnPending() const { return _respawnPending; }
    // A level is cleared: the respawn the player's death asked for is dropped, and the player and the
    // allies forget their targets, so nothing of the old level reaches into the new one.
    void CancelPendingRespawn();
    // Every unit of the group forgets its target.
    void ClearTargets();

    static constexpr auto Fields() { return ModelsContainer<UnitModel>::Fields(); }

private:
    UnitPtr SpawnWithView(UnitType viewType, UnitType kind);
    void RemoveOnDeath(UnitModel& unit);
    void WatchDeath(UnitModel& unit, void (UnitContainer::*handler)(UnitModel*));
    void Unwatch(UnitModel& unit);
    void PlayerDie(UnitModel* unit);
    void RespawnDue();

    // The group's handler on each unit's UnitDie, removed whenever the unit leaves the group.
    std::unordered_map<const UnitModel*, GeneralTools::Event<UnitModel*>::Id> _deathHooks;
    std::function<void()> _respawnHandler;
    bool _respawnPending = false;
};

}  // namespace Game::Scripts
