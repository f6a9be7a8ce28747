/*
 * Turns a unit towards its target and plays its attack once per period. The constructor works out
 * the period, and for the player an Agility hook recalculates it until End. Update turns the unit
 * first and then steps the state: PlayAttack leads to Wait, and the countdown leads back to
 * Attack.
 */
#include "game/units/combat/AttackComponent.h"

#include <cmath>
#include <glm/glm.hpp>
#include <limits>

#include "engine/core/Transform.h"
#include "game/core/numbers/GameParam.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

namespace {

// Half an attack per second more per Agility level.
constexpr double AGILITY_RATE_PER_LEVEL = 0.5;

// The angle is zero along +Z and a quarter turn along +X, which matches the rotation about Y built
// in TurnTowardsTarget.
float YawOf(const glm::vec3& direction) {
    return std::atan2(direction.x, direction.z);
}

}  // namespace

AttackComponent::AttackComponent(UnitModel* model) : BaseComponentOf(model) {
    _attackSpeedParam = model->GetParam(GameParamType::AttackSpeed, 0.0f, true);
    _attackSpeed = _attackSpeedParam->Value();
    // Other units use the value read above as their period and leave the Agility parameter null,
    // which End checks for.
    if (!model->IsPlayer()) {
        return;
    }
    _agilityParam = model->GetParam(GameParamType::Agility, 0.0f, true);
    RecalculatePlayerPeriod();
    _agilityHook = _agilityParam->LevelChanged.Add([this] { RecalculatePlayerPeriod(); });
}

AttackComponent::~AttackComponent() {
    // The Agility hook captures a bare this, so it must be gone before the component is. After an
    // earlier End this call does nothing.
    End();
}

void AttackComponent::End() {
    if (_agilityParam) {
        _agilityParam->LevelChanged.Remove(_agilityHook);
        _agilityParam.reset();
    }
}

void AttackComponent::RecalculatePlayerPeriod() {
    // With AttackSpeed 1 and Agility level 2 the rate is 2, so the period is 0.5 seconds. A
    // countdown already running is not touched.
    const double rate = static_cast<double>(_attackSpeedParam->Value()) +
                        AGILITY_RATE_PER_LEVEL * static_cast<double>(_agilityParam->Level());
    // No rate means no second attack, not a division by zero.
    _attackSpeed = rate > 0.0 ? 1.0 / rate : std::numeric_limits<double>::infinity();
}

void AttackComponent::StartAttack() {
    // A reload in progress is therefore not cut short by this call.
    if (_state != AttackState::Stop) {
        return;
    }
    _state = AttackState::Attack;
    _cd = _delay;
}

void AttackComponent::InitWeaponConfig() {
    _delay = _attackSpeed;
    _cd = _attackSpeed;
}

void AttackComponent::Update(float deltaTime) {
    UnitModel* unit = Model();
    if (unit->State() == UnitState::Dead || unit->State() == UnitState::Moving) {
        return;
    }
    if (!unit->HasTarget()) {
        return;
    }
    // The turn does not depend on the attack state, so the unit keeps facing its target while it
    // waits or reloads.
    TurnTowardsTarget(deltaTime);
    switch (_state) {
        case AttackState::None:
        case AttackState::Attack:
            PlayAttack();
            break;
        case AttackState::Wait:
            _cd -= deltaTime;
            // The attack itself plays on the next Update. With a period of 0.5 and steps of 0.2,
            // the third step brings the countdown to -0.1 and the fourth plays the attack.
            if (_cd <= 0.0) {
                _state = AttackState::Attack;
            }
            break;
        default:
            break;
    }
}

void AttackComponent::TurnTowardsTarget(float deltaTime) {
    UnitModel* unit = Model();
    const auto target = unit->Target();
    UnitView* view = unit->View();
    const Engine::Transform* aim = target ? target->Point() : nullptr;
    if (view == nullptr || aim == nullptr || !target->Alive()) {
        return;
    }
    const Engine::Transform* own = view->GetTransform();
    const glm::vec3 toTarget = aim->Position() - own->Position();
    // Straight above or below there is no direction to face, and atan2 of two zeros would swing
    // the unit towards +Z.
    if (toTarget.x == 0.0f && toTarget.z == 0.0f) {
        return;
    }
    // Only the yaw turns: a character never tilts towards a target above or below it.
    const float current = YawOf(own->Forward());
    float difference = YawOf(toTarget) - current;
    // Takes the shorter way round: from 3.0 to -3.0 the raw difference is -6.0, which becomes
    // about 0.28.
    difference = std::remainder(difference, 2.0f * glm::pi<float>());
    const float step = ROTATION_SPEED * deltaTime;
    const float turned = current + glm::clamp(difference, -step, step);
    unit->Rotate(glm::angleAxis(turned, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void AttackComponent::PlayAttack() {
    UnitModel* unit = Model();
    const auto target = unit->Target();
    // The state is left as it was, so the attack plays as soon as a live target is there.
    if (!target || !target->Alive()) {
        return;
    }
    unit->SetState(UnitState::Attack);
    if (UnitView* view = unit->View()) {
        view->PlayAnimation(UnitAnimationType::Attack);
    }
    _state = AttackState::Wait;
    _delay = _attackSpeed;
    _cd = _attackSpeed;
}

}  // namespace Game::Scripts
