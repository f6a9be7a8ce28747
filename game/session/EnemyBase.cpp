/*
 * Runs a camp from its saved guard count to its fall. InitEnemies pairs the standing views with
 * fresh unit models and listens for their deaths; each death lowers and saves the count, and zero
 * builds the level flag. The hooks are the list of living guards: an entry leaves when its guard
 * dies, and Clear drops them all without touching the count.
 */
#include "game/session/EnemyBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/model/Models.h"
#include "game/core/enums/PointType.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/GameData.h"
#include "game/session/GameModel.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/world/BasePointContainer.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::EnemyBase)

namespace Game::Scripts {

using GeneralTools::Model::Models;

namespace {

// The id every guard is initialised with.
constexpr int GUARD_ID = 1;

}  // namespace

EnemyBase::~EnemyBase() {
    Clear();
}

// With 5 views, a saved -1 gives 5, a saved 3 gives 3 and a saved 7 gives 5.
int EnemyBase::StandingCount(int saved, int views) {
    if (saved < 0) {
        return views;
    }
    return std::min(saved, views);
}

void EnemyBase::InitEnemies() {
    Clear();
    const auto game = Models::Get<GameModel>();
    if (!game || !game->CurrentData) {
        Engine::Log::Error("The enemy camp has no game to bring its guards out in");
        return;
    }
    // Shared ownership keeps the region's data at hand, so later deaths are saved there even if
    // the game's CurrentData comes to point elsewhere.
    _gameData = game->CurrentData;
    _enemies.clear();
    for (UnitView* view : GetComponentsInChildren<UnitView>()) {
        _enemies.emplace_back(view);
    }
    const int views = static_cast<int>(_enemies.size());
    _enemiesCount = StandingCount(_gameData->UnitsSaveData()->EnemiesOnBase, views);
    // The guards that fell before stay down.
    for (int i = _enemiesCount; i < views; ++i) {
        _enemies[i]->Owner()->SetActive(false);
    }
    // Replaces an untouched -1 with the real number of guards.
    SaveCount();
    // A camp that is already beaten, or has no views, goes straight to the flag, as no death will
    // come to trigger it.
    if (_enemiesCount == 0) {
        Complete();
        return;
    }
    for (int i = 0; i < _enemiesCount; ++i) {
        SpawnGuard(*_enemies[i].Get());
    }
}

// Expects the game model that InitEnemies has checked. The unit gets its view before Init and
// StartUnit, and the death hook comes last, with its id kept for removal.
void EnemyBase::SpawnGuard(UnitView& view) {
    const auto game = Models::Get<GameModel>();
    const auto unit = game->CustomerContainer()->SpawnEnemyModel();
    view.Init();
    unit->SetView(&view);
    unit->Init(UnitType::EnemyDefender, GUARD_ID);
    unit->StartUnit();
    unit->HoldPosition = true;
    const auto id = unit->OnDie().Add([this](IAttackTarget* guard) { OnGuardDie(guard); });
    _guardHooks.emplace_back(unit, id);
}

void EnemyBase::OnGuardDie(IAttackTarget* guard) {
    // The event hands over an IAttackTarget pointer, so each living unit is converted to that base
    // before comparing. Expired units match nothing.
    const auto hook = std::find_if(_guardHooks.begin(), _guardHooks.end(), [guard](const auto& entry) {
        const auto unit = entry.first.lock();
        return unit && static_cast<IAttackTarget*>(unit.get()) == guard;
    });
    // A guard counts once, however often it is told to die.
    if (hook == _guardHooks.end()) {
        return;
    }
    // The id is read from the hook before the erase makes the iterator invalid.
    guard->OnDie().Remove(hook->second);
    _guardHooks.erase(hook);
    --_enemiesCount;
    SaveCount();
    if (_enemiesCount <= 0) {
        Complete();
    }
}

void EnemyBase::SaveCount() {
    if (_gameData) {
        // Never saved below 0, since a negative count would be read back as an untouched camp.
        _gameData->UnitsSaveData()->EnemiesOnBase = std::max(_enemiesCount, 0);
    }
}

void EnemyBase::Complete() {
    const auto points = Models::Get<BasePointContainer>();
    // Logged by the container when the map has no level flag.
    const auto flag = points ? points->GetBoundPoint(PointType::NextLevel) : nullptr;
    if (!flag) {
        Engine::Log::Error("The enemy camp fell, and no level flag stands in this map");
        return;
    }
    flag->BuildPoint();
}

std::vector<std::shared_ptr<UnitModel>> EnemyBase::Guards() const {
    std::vector<std::shared_ptr<UnitModel>> guards;
    for (const auto& [unit, id] : _guardHooks) {
        if (auto guard = unit.lock()) {
            guards.push_back(std::move(guard));
        }
    }
    return guards;
}

// Removes the callbacks, which capture this, from guards that are still alive; the destructor
// relies on it too. The saved count stays, so taking the map down does not count as killing
// anyone.
void EnemyBase::Clear() {
    for (const auto& [unit, id] : _guardHooks) {
        if (const auto guard = unit.lock()) {
            guard->OnDie().Remove(id);
        }
    }
    _guardHooks.clear();
}

}  // namespace Game::Scripts
