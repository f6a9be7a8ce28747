/*
 * Drives a worker through walking, waiting and attacking. Orders arrive through SetState,
 * SetDestinationTo and GoAttack, and Update checks for arrival, halts the agent and moves the
 * state on. Changes of state go through SetState, which makes BattleEnd final. The unit's health
 * clears the alive flag through a hook, and that freezes Update until OnRespawn.
 */
#include "game/units/brains/AIUnit.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/numbers/GameProgress.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/UnitWaiterComponentView.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

namespace {

// The result points into the given config's own rows, so it must not be kept longer than they
// live.
const ItemParamConfig* SpeedRow(const UnitConfig& config) {
    const auto found =
        std::find_if(config.ParamConfigs.begin(), config.ParamConfigs.end(),
                     [](const ItemParamConfig& row) { return row.ParamType == GameParamType::Speed; });
    return found != config.ParamConfigs.end() ? &*found : nullptr;
}

}  // namespace

AIUnit::AIUnit(UnitModel* model) : BaseComponentOf(model) {
    _health = model->Health();
    if (_health != nullptr) {
        // The lambda holds the liveness flag weakly: a shared copy would keep the flag alive by
        // itself, and the check could not tell that the component is gone.
        _dieHook = _health->HealthIsOver.Add([this, liveness = std::weak_ptr<bool>(_liveness)] {
            if (!liveness.expired()) {
                OnDie();
            }
        });
    }
    // The work timer waits paused for a work flow to start it; the re-destination timer runs while
    // attacking. Neither has work to do on completion yet, so nothing listens to them.
    const float workDelay = model->GetParam(GameParamType::WorkDelay, 0.0f, true)->Value();
    // The delay is read once, so a later change of WorkDelay does not reach this timer.
    _tryWorkDelay = std::make_shared<GameProgress>(GameParamType::Timer, workDelay, true);
    _tryWorkDelay->Pause();
    _destinationDelay = std::make_shared<GameProgress>(GameParamType::Timer, DESTINATION_DELAY, true);

    Engine::NavMeshAgent* agent = UnitWaiterComponentView::AgentOf(model->View());
    // Both timers have to exist before this return, because Update uses them without a null check
    // even when there is no agent.
    if (agent == nullptr) {
        return;
    }
    _agent = Engine::Ref<Engine::NavMeshAgent>(agent);
    if (const ItemParamConfig* speed = SpeedRow(model->Config())) {
        _agent->SetSpeed(speed->BaseValue);
    }
}

void AIUnit::SetState(WaiterState state) {
    if (state == _state || _state == WaiterState::BattleEnd) {
        return;
    }
    _state = state;
    switch (state) {
        case WaiterState::None:
        case WaiterState::Receive:
        case WaiterState::CloseOrder:
        case WaiterState::BattleEnd:
            // This zeroes the walk animation but does not halt the agent; Stop does both.
            SetMoveSpeed(0.0f);
            break;
        case WaiterState::GoToStart:
            // Going home supplies its own destination, while for Delivery the caller has to give
            // one with SetDestinationTo.
            SetDestinationTo(_startPosition);
            break;
        default:
            break;
    }
}

void AIUnit::SetDestinationTo(Engine::Transform* target) {
    if (target != nullptr) {
        SetDestinationTo(target->Position());
    }
}

void AIUnit::SetDestinationTo(const glm::vec3& position) {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        // A disabled agent is switched on first, so that the calls below reach an enabled one.
        if (!agent->Enabled()) {
            agent->SetEnabled(true);
        }
        agent->SetStopped(false);
        agent->SetDestination(position);
    }
    SetMoveSpeed(WALK_ANIMATION_SPEED);
}

// The target is held weakly, so AttackTarget gives null once its owner lets go. The destination is
// the point's position at this moment; this call does not follow a target that moves later.
void AIUnit::GoAttack(const std::shared_ptr<IAttackTarget>& target) {
    _attackTarget = target;
    if (target && target->Point() != nullptr) {
        SetDestinationTo(target->Point()->Position());
    }
    // For GoAttack, SetState just stores the value, so the walk begun above is kept.
    SetState(WaiterState::GoAttack);
}

void AIUnit::StopAttack() {
    SetState(WaiterState::None);
    _attackTarget.reset();
}

void AIUnit::OnResource() {
    SetState(WaiterState::Receive);
}

void AIUnit::OnEmpty() {
    // Running out of resources does not pull an attacking unit back to waiting.
    if (_state != WaiterState::GoAttack) {
        SetState(WaiterState::WaitOrder);
    }
}

void AIUnit::OnRespawn() {
    SetState(WaiterState::None);
    _alive = true;
}

// The threshold depends on the order: at a remaining distance of 0.3 an attacker has arrived
// (below 0.5), but a delivery has not (0.05).
bool AIUnit::Arrived(float threshold) const {
    const Engine::NavMeshAgent* agent = _agent.Get();
    // Without an agent the unit does not walk: it is where it is sent.
    return agent == nullptr || (!agent->PathPending() && agent->RemainingDistance() < threshold);
}

void AIUnit::Stop() {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetStopped(true);
    }
    SetMoveSpeed(0.0f);
}

void AIUnit::SetMoveSpeed(float value) {
    if (UnitView* view = Model()->View()) {
        view->SetAnimatorFloat(AnimationFloat::MoveSpeed, value);
    }
}

void AIUnit::Update(float deltaTime) {
    // Death holds back the timers as well as the state changes.
    if (!_alive) {
        return;
    }
    if (_state != WaiterState::BattleEnd) {
        _tryWorkDelay->Change(deltaTime, true);
        switch (_state) {
            case WaiterState::WaitOrder:
                if (Arrived(ARRIVAL)) {
                    Stop();
                }
                break;
            case WaiterState::Delivery:
                if (Arrived(ARRIVAL)) {
                    // Stop comes first because SetState does not halt the agent for CloseOrder.
                    Stop();
                    SetState(WaiterState::CloseOrder);
                }
                break;
            case WaiterState::GoToStart:
                if (Arrived(ARRIVAL)) {
                    Stop();
                    SetState(WaiterState::WaitOrder);
                }
                break;
            case WaiterState::GoAttack:
                _destinationDelay->Change(deltaTime, true);
                // Arrival does not leave GoAttack, so Stop repeats on later updates until another
                // state is set.
                if (Arrived(ATTACK_ARRIVAL)) {
                    Stop();
                }
                break;
            default:
                break;
        }
    }
}

void AIUnit::End() {
    if (_health != nullptr) {
        _health->HealthIsOver.Remove(_dieHook);
        // Clearing the pointer keeps a second End from removing the hook again.
        _health = nullptr;
    }
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
