#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/enums/WaiterState.h"

namespace Engine {
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class GameProgress;
class HealthComponent;
class IAttackTarget;
class UnitModel;

// A worker's brain: walks where its orders send it, stops on arrival, goes back to its start point and
// can be sent to attack a target. It lives while its unit does; BattleEnd is its last state.
class AIUnit : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    static constexpr float ARRIVAL = 0.05f;
    static constexpr float ATTACK_ARRIVAL = 0.5f;
    static constexpr float DESTINATION_DELAY = 0.5f;
    static constexpr float WALK_ANIMATION_SPEED = 0.25f;

    explicit AIUnit(UnitModel* model);

    WaiterState State() const { return _state; }
    bool IsAlive() const { return _alive; }
    std::shared_ptr<IAttackTarget> AttackTarget() const { return _attackTarget.lock(); }
    const GameProgress* WorkDelay() const { return _tryWorkDelay.get(); }

    // Nothing once in BattleEnd, nor to the state it is in.
    void SetState(WaiterState state);
    void SetStartPoint(const glm::vec3& position) { _startPosition = position; }
    void SetDestinationTo(Engine::Transform* target);
    void SetDestinationTo(const glm::vec3& position);
    void GoAttack(const std::shared_ptr<IAttackTarget>& target);
    void StopAttack();

    // What the unit's work reports.
    void OnResource();
    void OnEmpty();
    void OnRespawn();
    void OnDie() { _alive = false; }

    void Update(float deltaTime) override;
    void End() override;

private:
    bool Arrived(float threshold) const;
    void Stop();
    void SetMoveSpeed(float value);

    WaiterState _state = WaiterState::None;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    std::shared_ptr<GameProgress> _tryWorkDelay;
    std::shared_ptr<GameProgress> _destinationDelay;
    HealthComponent* _health = nullptr;
    GeneralTools::Event<>::Id _dieHook = 0;
    // The health hook may outlive a component that was dropped without End: it checks this first.
    std::shared_ptr<bool> _liveness = std::make_shared<bool>(true);
    glm::vec3 _startPosition{0.0f};
    std::weak_ptr<IAttackTarget> _attackTarget;
    bool _alive = true;
};

}  // namespace Game::Scripts
