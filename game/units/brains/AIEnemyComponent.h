#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/enums/EnemyState.h"
#include "game/core/enums/SideType.h"

namespace Engine {
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class UnitModel;

// An order-driven walker: sent to a source it receives there, sent to deliver it closes the order on
// arrival, sent back to its start it waits for the next order. Its side comes from its enemy-AI part.
class AIEnemyComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    static constexpr float ARRIVAL = 0.05f;
    static constexpr float WALK_ANIMATION_SPEED = 0.5f;

    explicit AIEnemyComponent(UnitModel* model);

    // Back to None.
    void Init() override;
    EnemyState State() const { return _state; }
    void SetState(EnemyState state) { _state = state; }
    SideType GetSideType() const { return _sideType; }
    UnitModel* GetUnitModel() const { return Model(); }
    bool IsFree() const { return _state == EnemyState::WaitOrder || _state == EnemyState::GoToStart; }
    void SetStartPoint(Engine::Transform* point) { _startPoint = Engine::Ref<Engine::Transform>(point); }
    Engine::Transform* StartPoint() const { return _startPoint.Get(); }
    void SetDestinationTo(Engine::Transform* target);
    void SetDestinationTo(const glm::vec3& position);

    // What the unit's work reports.
    void OnResource() { _state = EnemyState::Receive; }
    void OnFull();

    void Update(float deltaTime) override;

private:
    bool Arrived() const;
    void Stop();
    void SetMoveSpeed(float value);

    SideType _sideType = SideType::None;
    EnemyState _state = EnemyState::None;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Transform> _startPoint;
};

}  // namespace Game::Scripts
