/*
 * Creates the units of one group, holds them in a list and reacts to their deaths. The spawn
 * functions differ in the view they take, the kind they initialise and the death handler they
 * attach. Most handlers remove the unit, but a fallen player stays listed and a respawn is
 * scheduled. Death hooks are kept by unit address, so a unit has to be unwatched before it goes.
 */
#include "game/units/UnitContainer.h"

#include <algorithm>

#include "game/core/combat/DamageData.h"
#include "game/core/combat/TargetContainer.h"
#include "game/core/interfaces/GameServices.h"
#include "game/units/UnitGroups.h"

namespace Game::Scripts {

namespace {

// A fallen player costs every attackable station half of its full health.
constexpr int PLAYER_DEATH_STATION_DAMAGE_PERCENT = 50;

}  // namespace

UnitContainer::~UnitContainer() {
    // A group read from a damaged saved game may hold empty entries until the read refuses it.
    for (const auto& unit : All) {
        if (unit) {
            Unwatch(*unit);
        }
    }
}

// The two types can differ: a neutral unit takes the view of its own type but is initialised as
// UnitType::Neutral.
UnitContainer::UnitPtr UnitContainer::SpawnWithView(UnitType viewType, UnitType kind) {
    UnitPtr unit = Create(false);
    unit->SpawnUnitView(GameServices::Current().UnitRoot(), true, viewType);
    unit->Init(kind, 0);
    unit->StartUnit();
    return unit;
}

UnitContainer::UnitPtr UnitContainer::SpawnPlayer() {
    // Also finds a player that has died, since PlayerDie leaves it in the list, so a respawn
    // reuses the same unit.
    UnitPtr unit = Get([](const UnitModel& candidate) { return candidate.Type() == UnitType::Player; });
    // A restored player keeps its parameters and gets a view and components anew.
    if (!unit) {
        unit = Create(false);
    }
    unit->SpawnUnitView(GameServices::Current().UnitRoot(), true, UnitType::Player);
    unit->Init(UnitType::Player, 0);
    unit->StartUnit();
    WatchDeath(*unit, &UnitContainer::PlayerDie);
    return unit;
}

UnitContainer::UnitPtr UnitContainer::SpawnEnemy() {
    UnitPtr unit = SpawnWithView(UnitType::Enemy, UnitType::Enemy);
    // Hooked before the event is raised, so listeners get a started unit whose removal is already
    // arranged.
    RemoveOnDeath(*unit);
    OnSpawnEnemy.Invoke(unit.get());
    return unit;
}

UnitContainer::UnitPtr UnitContainer::SpawnNeutral(UnitType type) {
    return SpawnWithView(type, UnitType::Neutral);
}

UnitContainer::UnitPtr UnitContainer::SpawnAICustomer() {
    UnitPtr unit = SpawnWithView(UnitType::AICustomer, UnitType::AICustomer);
    RemoveOnDeath(*unit);
    return unit;
}

UnitContainer::UnitPtr UnitContainer::SpawnWaiter() {
    UnitPtr unit = SpawnWithView(UnitType::Waiter, UnitType::Waiter);
    RemoveOnDeath(*unit);
    return unit;
}

// Makes the bare unit, without view, kind or start; these are left to the caller.
UnitContainer::UnitPtr UnitContainer::SpawnEnemyModel() {
    UnitPtr unit = Create(false);
    RemoveOnDeath(*unit);
    OnSpawnEnemy.Invoke(unit.get());
    return unit;
}

// No death hook is set: the owning soldier listens to UnitDie itself and calls RemoveUnit from its
// take-down.
UnitContainer::UnitPtr UnitContainer::SpawnAlly() {
    UnitPtr unit = Create(false);
    OnSpawnAlly.Invoke(unit.get());
    return unit;
}

std::vector<UnitContainer::UnitPtr> UnitContainer::GetUnitsByType(UnitType type) const {
    return Where([type](const UnitModel& unit) { return unit.Type() == type; });
}

void UnitContainer::RemoveOnDeath(UnitModel& unit) {
    WatchDeath(unit, &UnitContainer::RemoveUnit);
}

void UnitContainer::WatchDeath(UnitModel& unit, void (UnitContainer::*handler)(UnitModel*)) {
    // One hook per unit: without this, the old handler would stay on the event while its id was
    // overwritten, and could no longer be removed.
    Unwatch(unit);
    _deathHooks[&unit] = unit.UnitDie.Add([this, handler](UnitModel* dead) { (this->*handler)(dead); });
}

void UnitContainer::Unwatch(UnitModel& unit) {
    const auto found = _deathHooks.find(&unit);
    if (found != _deathHooks.end()) {
        unit.UnitDie.Remove(found->second);
        _deathHooks.erase(found);
    }
}

void UnitContainer::RemoveUnit(UnitModel* unit) {
    if (unit == nullptr) {
        return;
    }
    Unwatch(*unit);
    Destroy(unit);
}

void UnitContainer::Destroy(UnitModel* unit) {
    if (unit == nullptr) {
        return;
    }
    // Held until the unit is fully taken down: the list may hold its last reference.
    const auto found =
        std::find_if(All.begin(), All.end(), [unit](const UnitPtr& held) { return held.get() == unit; });
    // Stays null for a unit outside the list, which is destroyed all the same; the caller must
    // then keep it alive during the call.
    const UnitPtr keep = found != All.end() ? *found : nullptr;
    Unwatch(*unit);
    unit->Destroy();
    std::erase_if(All, [unit](const UnitPtr& held) { return held.get() == unit; });
}

void UnitContainer::DestroyAll() {
    // A copy, so a change to the list during a unit's Destroy cannot upset the loop.
    const std::vector<UnitPtr> units = All;
    for (const auto& unit : units) {
        Unwatch(*unit);
        unit->Destroy();
    }
    All.clear();
}

// Shares the source's units instead of cloning them. The former units are let go without Destroy,
// and the new ones have no death hook here until a call such as SpawnPlayer sets it.
void UnitContainer::CopyFrom(const UnitContainer& source) {
    for (const auto& unit : All) {
        if (unit) {
            Unwatch(*unit);
        }
    }
    All = source.All;
}

void UnitContainer::PlayerDie(UnitModel* /*unit*/) {
    // A copy: a station that breaks on the hit leaves the registry's list while it is walked.
    for (const auto& station : TargetContainer::GetTargetsByType(TargetType::Buildings)) {
        station->TakeDamage(DamageData(PLAYER_DEATH_STATION_DAMAGE_PERCENT, true));
    }
    _respawnPending = true;
    StartInvoke(this, InvokeCallback::Bind<&UnitContainer::RespawnDue>(this), RESPAWN_DELAY);
}

void UnitContainer::RespawnDue() {
    // Cleared before the handler runs, so a new death during the respawn can set it again without
    // losing it.
    _respawnPending = false;
    if (_respawnHandler) {
        _respawnHandler();
    }
}

// Drops a respawn that is still waiting and clears the targets of this group and the allies, so no
// unit in them keeps aiming at one from before.
void UnitContainer::CancelPendingRespawn() {
    if (_respawnPending) {
        // Names the same owner and function as the StartInvoke in PlayerDie, which is how the
        // waiting call is found.
        CancelInvoke(this, InvokeCallback::Bind<&UnitContainer::RespawnDue>(this));
        _respawnPending = false;
    }
    ClearTargets();
    // When this container is itself the allies group, its targets were cleared just above.
    if (const auto allies = UnitGroups::Allies(); allies && allies.get() != this) {
        allies->ClearTargets();
    }
}

void UnitContainer::ClearTargets() {
    for (const auto& unit : All) {
        if (unit) {
            unit->SetTarget(nullptr);
        }
    }
}

}  // namespace Game::Scripts
