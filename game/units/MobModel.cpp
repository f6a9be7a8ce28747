/*
 * Moves a bought soldier between barracks slot, attack point and follow place, while a separate
 * unit in the allies group carries its fighting. Orders such as GoToArmy set a destination and a
 * state, and Update then watches the navigation agent and picks the next state. The view, its
 * agent and the character may each be missing, so the helpers test for them. Both ways to end, Die
 * and Dispose, run through TakeDown, which works once.
 */
#include "game/units/MobModel.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/enums/UnitState.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"
#include "game/units/UnitModel.h"
#include "game/units/player/MobFollow.h"

namespace Game::Scripts {

GeneralTools::Model::BaseModel* MobModel::Start() {
    InitUnitModel();
    return ModelWithView::Start();
}

// When the view or the allies group is missing, the soldier still starts but has no character,
// which is why later code tests _unitModel.
void MobModel::InitUnitModel() {
    const auto allies = UnitGroups::Allies();
    MobView* view = View();
    UnitView* unitView = view != nullptr ? view->CarriedUnitView() : nullptr;
    if (!allies || unitView == nullptr) {
        Engine::Log::Error("A soldier has no character view or no allies group");
        return;
    }
    _unitModel = allies->SpawnAlly();
    unitView->Init();
    // The character view belongs to the soldier's view and is parked with it.
    _unitModel->SetViewCarried(true);
    _unitModel->SetView(unitView);
    _unitModel->Init(unitView->Type, 1);
    _unitModel->StartUnit();
    // The weak reference is tested before the soldier is touched, so a character that outlives its
    // soldier does not call into a destroyed object.
    _dieHook = _unitModel->UnitDie.Add([alive = weak_from_this(), this](UnitModel*) {
        if (alive.lock()) {
            Die();
        }
    });
    _unitModel->SetPosition(view->GetTransform()->Position());
    // The agent gets the character's speed once, here.
    if (Engine::NavMeshAgent* agent = view->Agent()) {
        agent->SetSpeed(_unitModel->GetParam(GameParamType::Speed)->Value());
    }
}

void MobModel::SetPosition(const glm::vec3& position) {
    if (MobView* view = View()) {
        view->SetPosition(position);
    }
}

void MobModel::SetMoveSpeed(float value) {
    if (UnitView* unitView = _unitModel ? _unitModel->View() : nullptr) {
        unitView->SetAnimatorFloat(AnimationFloat::MoveSpeed, value);
    }
}

void MobModel::SetDestination(const glm::vec3& position) {
    MobView* view = View();
    Engine::NavMeshAgent* agent = view != nullptr ? view->Agent() : nullptr;
    // An agent off the mesh cannot walk: asking it would only report the failure every frame.
    if (agent == nullptr || !agent->IsOnNavMesh()) {
        return;
    }
    agent->SetStopped(false);
    agent->SetDestination(position);
    // Remembered only when the agent took the order. A soldier whose agent was off the mesh keeps
    // the old value, so AimAtDot sees the difference to its slot and tries again.
    _aimedAt = position;
    SetMoveSpeed(1.0f);
}

void MobModel::StopAgent() {
    if (Engine::NavMeshAgent* agent = View() != nullptr ? View()->Agent() : nullptr) {
        agent->SetStopped(true);
    }
    SetMoveSpeed(0.0f);
}

// While a path is still being worked out, the remaining distance says nothing about the new
// destination, so it is not read. After that 0.15 counts as arrived and 0.2 does not.
bool MobModel::Arrived() const {
    const Engine::NavMeshAgent* agent = View() != nullptr ? View()->Agent() : nullptr;
    return agent != nullptr && !agent->PathPending() && agent->RemainingDistance() < ARRIVE_DISTANCE;
}

bool MobModel::CharacterHasTarget() const {
    return _unitModel && _unitModel->HasTarget();
}

void MobModel::GoToArmy(ArmyDot& dot) {
    _armyDot = &dot;
    // shared_from_this yields a base class pointer, so it has to be cast back for the slot.
    dot.SetAwaitMob(std::dynamic_pointer_cast<MobModel>(shared_from_this()));
    SetDestination(dot.GetTransform()->Position());
    _state = MobState::GoToArmy;
}

void MobModel::GoToAttack(const glm::vec3& position) {
    SetDestination(position);
    _state = MobState::GoToAttack;
    FreeDot();
}

void MobModel::SetMobFollow(std::shared_ptr<MobFollow> mobFollow) {
    _mobFollow = std::move(mobFollow);
    _armyDot.Reset();
}

// Gives the first aim at the follow place; the GoToGroup branch of Update repeats it as the place
// moves.
void MobModel::OnUpdateFollowPosition() {
    if (!_mobFollow) {
        return;
    }
    SetDestination(_mobFollow->GetFollowPosition());
    _state = MobState::GoToGroup;
}

void MobModel::AimAtDot(float deltaTime) {
    // Frames of 0.04 seconds give 0.04, 0.08 and 0.12, so the third one checks the slot. A new
    // order goes out only if the slot lies more than ARRIVE_DISTANCE from the last aim, which
    // spares needless path searches.
    _reDestination += deltaTime;
    const ArmyDot* dot = _armyDot.Get();
    if (_reDestination < RE_DESTINATION_DELAY || dot == nullptr) {
        return;
    }
    _reDestination = 0.0f;
    // The barracks lays its slots out after they are made: a soldier bought at once follows its slot.
    const glm::vec3 slot = dot->GetTransform()->Position();
    if (glm::distance(slot, _aimedAt) > ARRIVE_DISTANCE) {
        SetDestination(slot);
    }
}

void MobModel::Redestination() {
    if (_mobFollow) {
        SetDestination(_mobFollow->GetFollowPosition());
    }
}

// InArmy has no branch in Update, so the soldier stands at its slot until an order or a follow
// position changes its state.
void MobModel::SetInArmy() {
    _state = MobState::InArmy;
    if (ArmyDot* dot = _armyDot.Get()) {
        dot->SetMob(std::dynamic_pointer_cast<MobModel>(shared_from_this()));
    }
}

void MobModel::Update(float deltaTime) {
    switch (_state) {
        case MobState::GoToArmy:
            AimAtDot(deltaTime);
            if (Arrived()) {
                StopAgent();
                SetInArmy();
            }
            break;
        case MobState::GoToAttack:
            if (Arrived()) {
                StopAgent();
                _state = MobState::Idle;
            }
            break;
        case MobState::Idle:
            // A fight holds the soldier where it stands.
            if (CharacterHasTarget()) {
                // Leaves before the base class update at the end of the function.
                return;
            }
            // Back to following; the next frame takes the GoToGroup branch, which stops the
            // soldier again if it is already in place.
            _state = MobState::GoToGroup;
            break;
        case MobState::GoToGroup: {
            _reDestination += deltaTime;
            if (_reDestination >= RE_DESTINATION_DELAY) {
                // Subtracting keeps the remainder: 0.12 leaves 0.02, so the average interval stays
                // at RE_DESTINATION_DELAY.
                _reDestination -= RE_DESTINATION_DELAY;
                Redestination();
            }
            const Engine::NavMeshAgent* agent = View() != nullptr ? View()->Agent() : nullptr;
            // A target ends the walk as arrival does, but only once the path is ready.
            if (agent != nullptr && !agent->PathPending() && (Arrived() || CharacterHasTarget())) {
                if (_unitModel) {
                    _unitModel->SetState(UnitState::Idle);
                }
                StopAgent();
                _state = MobState::Idle;
            }
            break;
        }
        default:
            break;
    }
    ModelWithView::Update(deltaTime);
}

void MobModel::FreeDot() {
    ArmyDot* dot = _armyDot.Get();
    _armyDot.Reset();
    if (dot == nullptr) {
        return;
    }
    // The slot may already hold or await another soldier, so each entry is cleared only if it is
    // this one.
    if (dot->Mob().get() == this) {
        dot->SetMob(nullptr);
    }
    if (dot->AwaitMob().get() == this) {
        dot->SetAwaitMob(nullptr);
    }
}

void MobModel::Die() {
    TakeDown(true);
}

void MobModel::Dispose() {
    TakeDown(false);
}

// The order matters: the soldier leaves its group and slot first, then OnDie is raised while the
// character still exists, and the character and view go last.
void MobModel::TakeDown(bool raiseDie) {
    if (_takenDown) {
        return;
    }
    _takenDown = true;
    // Held for the call: the container may drop its reference from OnDie.
    const auto keep = shared_from_this();
    if (_unitModel) {
        // Unhooked first, so removing the character below cannot lead back into Die.
        _unitModel->UnitDie.Remove(_dieHook);
    }
    // Moved out before the call, so InGroup already answers false while the group removes the
    // soldier.
    if (const auto follow = std::move(_mobFollow)) {
        follow->RemoveFromGroup();
    }
    FreeDot();
    // Needs both the view's agent and the character's animator, so it comes before either is given
    // up.
    StopAgent();
    if (raiseDie) {
        OnDie.Invoke(this);
    }
    OnDie.Clear();
    if (_unitModel) {
        // The group may already be gone; then only the soldier's own reference is released.
        if (const auto allies = UnitGroups::Allies()) {
            allies->RemoveUnit(_unitModel.get());
        }
        _unitModel.reset();
    }
    _state = MobState::None;
    RemoveAllComponents();
    DestroyView();
}

}  // namespace Game::Scripts
