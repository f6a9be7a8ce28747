#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/enums/EnemyState.h"
#include "game/core/enums/SideType.h"

namespace Engine {
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class GameParam;
class UnitAIEnemyComponentView;
class UnitModel;

// Walks an enemy or camp guard on the navigation mesh towards the target its target changer chose and
// stops it within attack range. Camp guards hold their position; neutral creatures carry it but get no
// target, so it never moves them.
class EnemyComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    explicit EnemyComponent(UnitModel* model);

    // The state Wait.
    void Init() override;
    void Update(float deltaTime) override;

    // Follows the transform from now on when follow is set.
    void SetTarget(Engine::Transform* target, bool follow);
    void SetState(EnemyState state);
    void SetDestinationTo(Engine::Transform* target);
    void SetDestinationTo(const glm::vec3& position);
    void SetStartPoint(Engine::Transform* startPoint);
    // Faces the target at once on the horizontal plane; time is not used.
    void LookAt(const glm::vec3& target, float time);

    EnemyState State() const { return _state; }
    UnitModel* Unit() const { return Model(); }
    bool IsFree() const { return _state == EnemyState::WaitOrder || _state == EnemyState::GoToStart; }
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    // The side its view part names.
    SideType GetSideType() const { return _sideType; }
    Engine::Transform* StartPoint() const { return _startPoint.Get(); }

private:
    void FollowTarget();
    void StopAtTarget();

    std::shared_ptr<GameParam> _attackRange;
    SideType _sideType = SideType::None;
    EnemyState _state = EnemyState::None;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Transform> _startPoint;
    Engine::Ref<Engine::Transform> _target;
};

}  // namespace Game::Scripts
