/*
 * Drives a customer through its visit as a small state machine polled by Update. SetCustomerPlace
 * claims a seat and starts the walk, arrival switches to Wait and tells the place, and Comeback
 * frees the seat and heads for the exit. Reaching the exit starts a delayed Departed event, which
 * is raised once. The navigation agent does the walking; the timers are tweens tied to one id, so
 * End can stop them together.
 */
#include "game/units/restaurant/AICustomerComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/core/balance/GameBalance.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/UnitAICustomerComponentView.h"
#include "game/presentation/views/restaurant/CustomerPlace.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

AICustomerComponent::AICustomerComponent(UnitModel* model) : BaseComponentOf(model) {
    if (const GameBalance* balance = GameBalance::Instance()) {
        // Without a balance the config keeps its default values, and the agent's speed below comes
        // from those.
        _config = balance->AICustomerConfig;
    }
    UnitView* view = model->View();
    // The part of the customer's own kind: a checked cast, since other kinds' parts report other kinds.
    auto* part = view != nullptr ? dynamic_cast<UnitAICustomerComponentView*>(
                                       view->FindViewComponent(UnitComponentType::AICustomerComponent))
                                 : nullptr;
    if (part == nullptr || part->NavigationAgent() == nullptr) {
        Engine::Log::Error("Can`t find UnitComponentView type of {0}",
                           Engine::EnumName(UnitComponentType::AICustomerComponent));
        return;
    }
    _agent = Engine::Ref<Engine::NavMeshAgent>(part->NavigationAgent());
    _agent->SetSpeed(_config.Speed);
}

void AICustomerComponent::SetCustomerPlace(const std::shared_ptr<CustomerPlace>& customerPlace) {
    _customerPlace = customerPlace;
    if (customerPlace) {
        // shared_from_this needs the component to be held by a shared_ptr already, so a place
        // cannot be assigned from the constructor.
        customerPlace->SetOwner(std::static_pointer_cast<IRestaurantCustomer>(shared_from_this()));
    }
    SetState(AICustomerState::GoToDestination);
}

void AICustomerComponent::SetState(AICustomerState state) {
    _state = state;
    // The place is held weakly. If it is gone, the state still changes, but no walk starts and no
    // arrival is reported.
    const auto place = _customerPlace.lock();
    if (state == AICustomerState::GoToDestination && place) {
        SetDestinationTo(place->Transform.Get());
    } else if (state == AICustomerState::Wait && place) {
        LookAt(place->LookPoint);
        place->OwnerOnPlaceInvoke();
    }
}

void AICustomerComponent::SetDestinationTo(Engine::Transform* target) {
    _target = Engine::Ref<Engine::Transform>(target);
    if (Engine::NavMeshAgent* agent = _agent.Get(); agent != nullptr && target != nullptr) {
        agent->SetStopped(false);
        agent->SetDestination(target->Position());
    }
}

bool AICustomerComponent::Arrived(float threshold) const {
    const Engine::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr) {
        // Without an agent the customer counts as arrived, so the visit goes on from where it
        // stands instead of waiting for a walk that cannot happen.
        return true;
    }
    // While the path is still being computed, the remaining distance says nothing about the new
    // destination, so a pending path is not an arrival.
    return !agent->PathPending() && agent->RemainingDistance() < threshold;
}

void AICustomerComponent::Update(float /*deltaTime*/) {
    const Engine::NavMeshAgent* agent = _agent.Get();
    if (_state == AICustomerState::GoToDestination) {
        if (agent != nullptr && agent->PathPending()) {
            return;
        }
        if (Arrived(SEAT_ARRIVAL)) {
            SetState(AICustomerState::Wait);
        }
    } else if (_state == AICustomerState::ComeBack) {
        if (agent != nullptr && agent->PathPending()) {
            return;
        }
        if (Arrived(EXIT_ARRIVAL)) {
            // Leaving ComeBack stops the arrival check from running again on later frames.
            _state = AICustomerState::Wait;
            StartDeparture();
        }
    }
}

void AICustomerComponent::Comeback() {
    // The seat is freed only if this customer still owns it; it may already have been given to
    // another, whose claim must stay.
    if (const auto place = _customerPlace.lock(); place && place->Owner().get() == this) {
        place->SetOwner({});
    }
    _customerPlace.reset();
    if (Engine::Transform* exit = _customerOutPoint.Get()) {
        SetDestinationTo(exit);
        _state = AICustomerState::ComeBack;
        return;
    }
    // A map without a customer exit: the customer leaves from where it stands.
    Engine::Log::Error("The map has no customer exit; the customer leaves where it stands");
    _state = AICustomerState::Wait;
    StartDeparture();
}

void AICustomerComponent::StartDeparture() {
    // The flag is never reset, so repeated calls, for instance from a second Comeback on a map
    // without an exit, do not raise Departed twice.
    if (_departing) {
        return;
    }
    _departing = true;
    Engine::Tweens::CreateSequence()
        .AppendInterval(DESTROY_DELAY)
        .AppendCallback([this] { Departed.Invoke(this); })
        .SetTarget(_tweenId.get());
}

void AICustomerComponent::BoostSpeed(float k, float time) {
    Engine::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr) {
        return;
    }
    // The factor applies to the configured speed, not the current one, so boosts do not multiply:
    // with a speed of 3, two boosts by 2 both give 6.
    agent->SetSpeed(_config.Speed * k);
    Engine::Tweens::CreateSequence()
        .AppendInterval(time)
        .AppendCallback([this] {
            // The agent is looked up again because it may have gone during the boost.
            if (Engine::NavMeshAgent* boosted = _agent.Get()) {
                boosted->SetSpeed(_config.Speed);
            }
        })
        .SetTarget(_tweenId.get());
}

void AICustomerComponent::PlayAnimation(UnitAnimationType type) {
    if (UnitView* view = Model()->View()) {
        view->PlayAnimation(type);
    }
}

void AICustomerComponent::LookAt(const glm::vec3& target) {
    Model()->LookAt(target, 0.0f);
}

void AICustomerComponent::End() {
    // Both timer callbacks capture this, so their tweens are killed before the component lets go
    // of its seat and listeners.
    Engine::Tweens::Kill(_tweenId.get());
    if (const auto place = _customerPlace.lock(); place && place->Owner().get() == this) {
        place->SetOwner({});
    }
    Departed.Clear();
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
