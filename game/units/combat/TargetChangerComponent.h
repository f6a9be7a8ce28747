#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/interfaces/IAttackTarget.h"

namespace Game::Scripts {

class BasePointContainer;
class UnitContainer;
class UnitModel;

// Chooses an enemy's or camp guard's target every frame from its view's priority:
// - Player: the nearest live station if it is a turret, else the nearest live ally;
// - Buildings: the nearest live station;
// - WithoutBuildings: the player while alive and within attack range, else the nearest live ally;
// - any other priority keeps the previous choice.
// No choice falls back on the player. It watches the deaths of every station and ally, and chooses again
// at once when the one it had chosen dies or breaks.
//
// Everything it hooks (the allies group's spawns, each watched target's death) is unhooked in End and when
// it is destroyed; a handler already on its way when that happens finds the liveness token gone.
class TargetChangerComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    explicit TargetChangerComponent(UnitModel* model);
    ~TargetChangerComponent() override;

    void ChangeTarget();
    void End() override;

    bool IsEmpty() const { return _targets.empty(); }
    std::shared_ptr<IAttackTarget> CurrentTarget() const { return _currentTarget.lock(); }

private:
    struct Watched {
        std::weak_ptr<IAttackTarget> Target;
        IAttackTarget* Key = nullptr;
        IAttackTarget::TargetEvent::Id Hook = 0;
    };

    std::shared_ptr<IAttackTarget> Choose() const;
    std::shared_ptr<IAttackTarget> NearestAlly() const;
    std::shared_ptr<IAttackTarget> PlayerWithinReach() const;
    void AddTargetUnit(const std::shared_ptr<IAttackTarget>& unit);
    void Watch(const std::shared_ptr<IAttackTarget>& target);
    void RemoveTarget(IAttackTarget* target);
    static void Forget(std::vector<std::weak_ptr<IAttackTarget>>& list, const IAttackTarget* target);

    std::vector<std::weak_ptr<IAttackTarget>> _targets;
    std::vector<std::weak_ptr<IAttackTarget>> _turrets;
    std::vector<std::weak_ptr<IAttackTarget>> _units;
    std::weak_ptr<IAttackTarget> _currentTarget;

    std::vector<Watched> _watched;
    std::weak_ptr<UnitContainer> _allies;
    GeneralTools::Event<UnitModel*>::Id _spawnHook = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Scripts
