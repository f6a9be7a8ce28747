/*
 * Drives a navigation agent from a small state machine. The constructor takes the agent and the
 * side from the view part and ends in Wait. There, Update waits until the model has a target, then
 * gives the first destination and switches to FollowTarget, which renews the destination and
 * checks the range on each pass. The transform walked to comes from SetTarget, while whether there
 * is a target is asked of the model.
 */
#include "game/units/enemy/EnemyComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/enums/UnitComponentType.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/views/parts/UnitAIEnemyComponentView.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

EnemyComponent::EnemyComponent(UnitModel* model) : BaseComponentOf(model) {
    UnitView* view = model->View();
    auto* part = view != nullptr ? dynamic_cast<UnitAIEnemyComponentView*>(
                                       view->FindViewComponent(UnitComponentType::EnemyComponent))
                                 : nullptr;
    // Without the part the agent reference stays empty, and the movement methods then return
    // early.
    if (part == nullptr) {
        Engine::Log::Error("Can`t find UnitComponentView type of {0}",
                           Engine::EnumName(UnitComponentType::EnemyComponent));
    } else {
        _sideType = part->GetSideType();
        _agent = part->Agent();
        // The configuration's base speed, whatever the unit's own Speed parameter holds.
        const auto& rows = model->Config().ParamConfigs;
        const auto speed = std::find_if(rows.begin(), rows.end(), [](const ItemParamConfig& row) {
            return row.ParamType == GameParamType::Speed;
        });
        if (Engine::NavMeshAgent* agent = _agent.Get(); agent != nullptr && speed != rows.end()) {
            agent->SetSpeed(speed->BaseValue);
        }
    }
    _attackRange = model->GetParam(GameParamType::AttackRange, 0.0f, true);
    Init();
}

void EnemyComponent::Init() {
    _state = EnemyState::Wait;
}

void EnemyComponent::SetTarget(Engine::Transform* target, bool follow) {
    _target = target;
    // With follow unset only the transform changes and the state stays as it was.
    if (follow) {
        _state = EnemyState::FollowTarget;
    }
}

void EnemyComponent::SetState(EnemyState state) {
    if (_state != state) {
        _state = state;
    }
}

void EnemyComponent::SetStartPoint(Engine::Transform* startPoint) {
    _startPoint = startPoint;
}

void EnemyComponent::SetDestinationTo(Engine::Transform* target) {
    if (target != nullptr) {
        SetDestinationTo(target->Position());
    }
}

void EnemyComponent::SetDestinationTo(const glm::vec3& position) {
    Engine::NavMeshAgent* agent = _agent.Get();
    // An agent off the mesh cannot walk: asking it would only report the failure every frame.
    if (agent == nullptr || !agent->IsOnNavMesh()) {
        return;
    }
    agent->SetDestination(position);
    if (UnitView* view = Model()->View()) {
        view->SetAnimatorFloat(AnimationFloat::MoveSpeed, 1.0f);
    }
    // StopAtTarget may have left the agent stopped, so a new destination alone would not get it
    // walking again.
    agent->SetStopped(false);
}

void EnemyComponent::LookAt(const glm::vec3& target, float time) {
    Model()->LookAt(target, time);
}

void EnemyComponent::Update(float /*deltaTime*/) {
    switch (_state) {
        case EnemyState::FollowTarget:
            FollowTarget();
            break;
        case EnemyState::Wait:
            if (Model()->HasTarget()) {
                SetDestinationTo(_target.Get());
                _state = EnemyState::FollowTarget;
            }
            break;
        default:
            break;
    }
}

void EnemyComponent::FollowTarget() {
    Engine::NavMeshAgent* agent = _agent.Get();
    // A path still being computed is left to finish: until then neither the destination nor the
    // range check runs.
    if (agent == nullptr || agent->PathPending()) {
        return;
    }
    SetDestinationTo(_target.Get());
    // Must come after SetDestinationTo, which releases the agent and sets MoveSpeed to 1. With a
    // range of 2 and 1.5 remaining, the agent is released and stopped again in the same pass; in
    // the reverse order it would keep walking.
    StopAtTarget();
}

void EnemyComponent::StopAtTarget() {
    Engine::NavMeshAgent* agent = _agent.Get();
    const float range = _attackRange->Value();
    if (agent->RemainingDistance() > range || !Model()->HasTarget()) {
        return;
    }
    agent->SetStopped(true);
    if (UnitView* view = Model()->View()) {
        view->SetAnimatorFloat(AnimationFloat::MoveSpeed, 0.0f);
    }
}

}  // namespace Game::Scripts
