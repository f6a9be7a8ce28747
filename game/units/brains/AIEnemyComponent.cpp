/*
 * Walks an enemy unit through the stages of an order. The constructor takes the side and the agent
 * from the unit's view. After that a caller gives a state and a destination in separate calls, and
 * Update stops the unit on arrival and moves the state on where the order has a next stage.
 */
#include "game/units/brains/AIEnemyComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/UnitAIEnemyComponentView.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

AIEnemyComponent::AIEnemyComponent(UnitModel* model) : BaseComponentOf(model) {
    UnitView* view = model->View();
    // The enemy-AI part, with its side and agent, is the one of the enemy kind; the part reporting the
    // enemy-AI kind is the waiter's and has no side.
    auto* part = view != nullptr ? dynamic_cast<UnitAIEnemyComponentView*>(
                                       view->FindViewComponent(UnitComponentType::EnemyComponent))
                                 : nullptr;
    // On failure the side stays None and the agent reference stays empty. The component still
    // runs, because Arrived treats a unit without an agent as already there.
    if (part == nullptr || part->Agent() == nullptr) {
        Engine::Log::Error("Can`t find UnitComponentView type of {0}",
                           Engine::EnumName(UnitComponentType::EnemyComponent));
    } else {
        _sideType = part->GetSideType();
        _agent = Engine::Ref<Engine::NavMeshAgent>(part->Agent());
        const auto& rows = model->Config().ParamConfigs;
        const auto speed = std::find_if(rows.begin(), rows.end(), [](const ItemParamConfig& row) {
            return row.ParamType == GameParamType::Speed;
        });
        // The first Speed row wins, and without one the agent keeps the speed it already has.
        if (speed != rows.end()) {
            _agent->SetSpeed(speed->BaseValue);
        }
    }
    Init();
}

void AIEnemyComponent::Init() {
    _state = EnemyState::None;
}

void AIEnemyComponent::SetDestinationTo(Engine::Transform* target) {
    if (target != nullptr) {
        SetDestinationTo(target->Position());
    }
}

// Leaves the state alone: without a matching SetState call, Update would judge the arrival by the
// old state.
void AIEnemyComponent::SetDestinationTo(const glm::vec3& position) {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetDestination(position);
    }
    SetMoveSpeed(WALK_ANIMATION_SPEED);
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetStopped(false);
    }
}

// A report that comes in another state, such as CloseOrder, is ignored, so it cannot restart a
// delivery.
void AIEnemyComponent::OnFull() {
    if (_state == EnemyState::GoToSource || _state == EnemyState::Receive) {
        _state = EnemyState::Delivery;
    }
}

bool AIEnemyComponent::Arrived() const {
    // While the path is pending the distance is not looked at, so a fresh order does not count as
    // finished.
    const Engine::NavMeshAgent* agent = _agent.Get();
    // Without an agent the unit does not walk: it is where it is sent.
    return agent == nullptr || (!agent->PathPending() && agent->RemainingDistance() < ARRIVAL);
}

void AIEnemyComponent::Stop() {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetStopped(true);
    }
    SetMoveSpeed(0.0f);
}

void AIEnemyComponent::SetMoveSpeed(float value) {
    if (UnitView* view = Model()->View()) {
        view->SetAnimatorFloat(AnimationFloat::MoveSpeed, value);
    }
}

void AIEnemyComponent::Update(float /*deltaTime*/) {
    switch (_state) {
        case EnemyState::WaitOrder:
            if (Arrived()) {
                Stop();
            }
            break;
        case EnemyState::GoToSource:
        case EnemyState::Delivery:
        case EnemyState::GoToStart:
            if (Arrived()) {
                Stop();
                // The state is still the old one while this is evaluated; the last branch can only
                // be GoToStart.
                _state = _state == EnemyState::GoToSource ? EnemyState::Receive
                         : _state == EnemyState::Delivery ? EnemyState::CloseOrder
                                                          : EnemyState::WaitOrder;
            }
            break;
        // States such as Receive do not end by walking; they wait for OnFull or SetState.
        default:
            break;
    }
}

}  // namespace Game::Scripts
