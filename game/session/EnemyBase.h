#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/interfaces/IAttackTarget.h"

namespace Game::Scripts {

class GameData;
class UnitModel;
class UnitView;

// The enemy camp of a map: the character views standing on its active children are its guards. It brings
// out the guards still standing in the current region (the region's saved count, the first views in scene
// order), saves the count as each falls, and builds the level flag when the last one is down.
class EnemyBase : public GeneralTools::Pooling::BaseBehaviour {
public:
    ~EnemyBase() override;

    // Once per placed map, before the tile map is made.
    void InitEnemies();
    // The map is taken down: the camp stops listening to its guards.
    void Clear();

    int EnemiesCount() const { return _enemiesCount; }
    const std::vector<Engine::Ref<UnitView>>& Enemies() const { return _enemies; }
    // The guards still standing, in scene order.
    std::vector<std::shared_ptr<UnitModel>> Guards() const;

    // The saved count as the camp reads it: -1 (untouched) and any other negative value mean every view;
    // otherwise at most the number of views.
    static int StandingCount(int saved, int views);

private:
    void SpawnGuard(UnitView& view);
    void OnGuardDie(IAttackTarget* guard);
    void SaveCount();
    void Complete();

    std::vector<Engine::Ref<UnitView>> _enemies;
    std::shared_ptr<GameData> _gameData;
    int _enemiesCount = 0;
    std::vector<std::pair<std::weak_ptr<UnitModel>, IAttackTarget::TargetEvent::Id>> _guardHooks;
};

}  // namespace Game::Scripts
