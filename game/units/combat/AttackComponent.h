#pragma once

#include <memory>

#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"

namespace Game::Scripts {

class GameParam;
class UnitModel;

// The attack cycle of every fighting character: while its unit has a live target within attack range it
// turns towards it and plays the attack animation once per attack period; the clip's AttackStart event
// fires the shot (UnitModel::ExecuteEvent). Walking and death pause the countdown.
//
// The player's AttackSpeed is a rate (attacks per second, raised by half an attack per second per Agility
// level); for every other kind it is the period itself in seconds.
class AttackComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    enum class AttackState { None = 0, Wait = 1, Attack = 2, Reload = 3, Stop = 4 };

    // The turn towards the target, in radians per second.
    static constexpr float ROTATION_SPEED = 30.0f;

    explicit AttackComponent(UnitModel* model);
    ~AttackComponent() override;

    void Update(float deltaTime) override;
    // Unhooks the player's Agility level.
    void End() override;

    // From Stop only: the attack resumes after the current delay.
    void StartAttack();
    void StopAttack() { _state = AttackState::Stop; }
    // The delay and the countdown become one period.
    void InitWeaponConfig();
    void StartReload() { _state = AttackState::Reload; }
    void EndReload() { _state = AttackState::Attack; }

    AttackState State() const { return _state; }
    // Seconds between two attacks; infinite when the player's rate is zero or less.
    double Period() const { return _attackSpeed; }

private:
    void RecalculatePlayerPeriod();
    void TurnTowardsTarget(float deltaTime);
    void PlayAttack();

    AttackState _state = AttackState::None;
    std::shared_ptr<GameParam> _attackSpeedParam;
    std::shared_ptr<GameParam> _agilityParam;
    GeneralTools::Event<>::Id _agilityHook = 0;
    double _attackSpeed = 0.0;
    double _delay = 0.1;
    double _cd = 0.1;
};

}  // namespace Game::Scripts
