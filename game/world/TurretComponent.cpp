/*
 * Runs a turret's fight around one current target and a weakly held list of those in the sphere.
 * Collider events fill and empty the list, while Update advances the reload and turns the tower
 * and muzzle. A finished reload comes back through EndReload, which shoots again or looks for the
 * nearest other target. Each shot attempt restarts the reload, hit or miss. Losing the target
 * leads to Idle, and Update returns to Attack once the turret stands and a live target is listed.
 */
#include "game/world/TurretComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pooling/Pool.h"
#include "game/core/GameLayers.h"
#include "game/core/combat/DamageData.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IAttackTarget.h"
#include "game/presentation/views/BulletView.h"
#include "game/presentation/views/UnitView.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

// A quaternion and its negative are the same rotation, but blending towards the wrong one goes the
// long way round. From no rotation to a 270 degree yaw the dot product is about -0.71, so the
// target is negated and the turn is 90 degrees the other way. Normalising is needed because a
// weighted sum is shorter than unit length.
glm::quat BlendRotation(const glm::quat& from, const glm::quat& to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + target * t);
}

// Angles above 180 are made signed first, or a slight tilt one way would look like a huge one the
// other way. With a limit of 30, an angle of 350 becomes -10 and stays, while 320 becomes -40 and
// is held at -30.
glm::quat ClampPitch(const glm::quat& rotation, float maxPitch) {
    glm::vec3 euler = Engine::EulerFromQuaternion(rotation);
    const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    euler.x = std::clamp(pitch, -maxPitch, maxPitch);
    return Engine::QuaternionFromEuler(euler);
}

TurretComponent::TurretComponent(BasePointModel* model) : BaseComponentOf<BasePointModel>(model) {
    _view = Engine::Ref<TurretPointView>(dynamic_cast<TurretPointView*>(model->View()));
    _radius = model->GetParam(GameParamType::AttackRange, 0.0f, true);
    _bulletSpeed = model->GetParam(GameParamType::BulletSpeed, 0.0f, true);
    _rotationSpeed = model->GetParam(GameParamType::RotationSpeed, 0.0f, true);
    _rateOfFire = model->GetParam(GameParamType::RateOfFire, 0.0f, true);
    _damage = model->GetParam(GameParamType::Damage, 0.0f, true);
    // The reload length is read once, here. Bullet speed, damage and rotation speed are read from
    // their parameters at each use, so a changed value there takes effect without rebuilding the
    // component.
    _fireDelay = std::make_shared<GameProgress>(GameParamType::Timer, RateOfFireOf(*_rateOfFire), true);
    _reloadHandler = _fireDelay->CompletedEvent.Add([this] { EndReload(); });
    _fireDelay->Pause();
    // Without a turret view or its listener nothing is hooked, so the target list stays empty and
    // the turret remains Idle.
    if (TurretPointView* view = _view.Get()) {
        if (CollisionListener* listener = view->GetCollisionListener()) {
            _listener = Engine::Ref<CollisionListener>(listener);
            _enterHandler = listener->OnEnter.Add([this](Engine::Collider& other) { OnEnter(other); });
            _exitHandler = listener->OnExit.Add([this](Engine::Collider& other) { OnExit(other); });
        }
    }
    _hooked = true;
    UpdateAttackRadius();
    SetState(TurretState::Idle);
}

// The parameter is a time in seconds and not a frequency: 2 means one shot every two seconds, so a
// larger value fires more slowly.
float TurretComponent::RateOfFireOf(const GameParam& rateOfFire) {
    // A looped timer with no length would complete on every check.
    const float seconds = rateOfFire.Value();
    if (seconds > 0.0f) {
        return seconds;
    }
    Engine::Log::Error("Turret RateOfFire {0} is not above 0; reloading in {1} s", seconds, MIN_RATE_OF_FIRE);
    return MIN_RATE_OF_FIRE;
}

void TurretComponent::UpdateAttackRadius() {
    if (CollisionListener* listener = _listener.Get()) {
        listener->SetRadius(_radius->Value());
    }
}

bool TurretComponent::IsAlive() const {
    return Model()->Alive();
}

// Being alive is not enough: aiming needs a Point, so a unit without one counts as lost.
bool TurretComponent::IsLive(const std::shared_ptr<IAttackTarget>& unit) {
    return unit && unit->Alive() && unit->Point() != nullptr;
}

int TurretComponent::TargetCount() const {
    return static_cast<int>(std::count_if(_targets.begin(), _targets.end(),
                                          [](const auto& entry) { return IsLive(entry.lock()); }));
}

void TurretComponent::Update(float deltaTime) {
    if (_state == TurretState::Attack) {
        // A broken turret leaves before the timer is advanced, so its reload stands still. The
        // target and the list are kept, and the Idle branch picks them up again after the repair.
        if (!IsAlive()) {
            SetState(TurretState::Idle);
            return;
        }
        _fireDelay->Change(deltaTime, true);
        // Locked only after the timer has moved, because a completed reload can replace the target
        // through EndReload.
        const auto target = _currentTarget.lock();
        if (!IsLive(target)) {
            DeleteCurrentTarget();
            return;
        }
        LookAt(*target, deltaTime);
    } else if (_state == TurretState::Idle) {
        // Attack may be entered here with no current target. The next Update then finds none and
        // DeleteCurrentTarget chooses the nearest from the list.
        if (IsAlive() && TargetCount() > 0) {
            SetState(TurretState::Attack);
        }
    }
}

void TurretComponent::End() {
    // The flag keeps a second End from removing the same handlers twice.
    if (_hooked) {
        _fireDelay->CompletedEvent.Remove(_reloadHandler);
        if (CollisionListener* listener = _listener.Get()) {
            listener->OnEnter.Remove(_enterHandler);
            listener->OnExit.Remove(_exitHandler);
        }
        _hooked = false;
    }
    BaseComponentOf::End();
}

void TurretComponent::OnEnter(Engine::Collider& collider) {
    if (collider.Owner()->Layer() != GameLayers::ENEMY_LAYER) {
        return;
    }
    const auto* view = collider.Owner()->GetComponent<UnitView>();
    const auto unit = view != nullptr ? view->DamageableTarget() : nullptr;
    if (unit && unit->Alive()) {
        AddTarget(unit);
    }
}

// Does not ask whether the unit is alive, unlike OnEnter: one that died inside the sphere must
// come off the list too.
void TurretComponent::OnExit(Engine::Collider& collider) {
    if (collider.Owner()->Layer() != GameLayers::ENEMY_LAYER) {
        return;
    }
    const auto* view = collider.Owner()->GetComponent<UnitView>();
    const IAttackTarget* unit = view != nullptr ? view->AttackTarget() : nullptr;
    if (unit == nullptr) {
        return;
    }
    // Must come before the search for a new target, or the unit that is leaving could be chosen
    // again.
    RemoveTarget(unit);
    if (_currentTarget.lock().get() == unit) {
        DeleteCurrentTarget();
    }
}

void TurretComponent::AddTarget(const std::shared_ptr<IAttackTarget>& unit) {
    _targets.push_back(unit);
    // Tests only that the target object still exists. A dead one keeps its place until Update or
    // EndReload moves on, so the newcomer just waits in the list.
    if (!_currentTarget.lock()) {
        SetCurrentTarget(unit);
    }
}

void TurretComponent::RemoveTarget(const IAttackTarget* unit) {
    // Removes every entry of the unit, so one listed twice is gone after a single exit, and clears
    // expired entries on the way.
    std::erase_if(_targets, [unit](const auto& entry) {
        const auto held = entry.lock();
        return !held || held.get() == unit;
    });
}

// A new target draws a shot attempt at once, whatever is left of the running reload; TryShoot then
// starts the reload afresh.
void TurretComponent::SetCurrentTarget(const std::shared_ptr<IAttackTarget>& unit) {
    _currentTarget = unit;
    SetState(TurretState::Attack);
    TryShoot();
}

// Idle is set before the search because a successful one sets Attack again through
// SetCurrentTarget. The turret thus stays Idle only when nobody suitable is left.
void TurretComponent::DeleteCurrentTarget() {
    _currentTarget.reset();
    SetState(TurretState::Idle);
    TryGetNewTarget();
}

void TurretComponent::TryGetNewTarget() {
    // Dead entries and characters gone without leaving the sphere drop out here, so the list stays short.
    std::erase_if(_targets, [](const auto& entry) {
        const auto held = entry.lock();
        return !held || held->Point() == nullptr;
    });
    TurretPointView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    const glm::vec3 from = view->GetTransform()->Position();
    std::shared_ptr<IAttackTarget> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : _targets) {
        // The clearing above left no expired entry and none without a Point, so neither is tested
        // again. Dead units that still have a Point stay listed and are only passed over.
        const auto unit = entry.lock();
        if (!unit->Alive()) {
            continue;
        }
        const float distance = glm::distance(from, unit->Point()->Position());
        // Among equal distances the later entrant wins.
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = unit;
        }
    }
    if (best) {
        SetCurrentTarget(best);
    }
}

void TurretComponent::LookAt(const IAttackTarget& target, float deltaTime) {
    const glm::vec3 aimPoint = target.Point()->Position() + glm::vec3(0.0f, Y_AIM_OFFSET, 0.0f);
    // A share of the remaining angle and not a fixed step: speed 5 over 0.02 s gives 0.1, a tenth
    // of what is left, so the turn slows as it nears the target. A long frame that gives more than
    // 1 is limited by BlendRotation and lands on the target.
    const float fraction = _rotationSpeed->Value() * deltaTime;
    // The tower turns first, so a muzzle mounted under it is worked out against the tower's new
    // rotation.
    RotateTower(aimPoint, fraction);
    RotateMuzzle(aimPoint, fraction);
}

void TurretComponent::RotateTower(const glm::vec3& aimPoint, float fraction) {
    Engine::Transform* tower = _view ? _view.Get()->Tower() : nullptr;
    if (tower == nullptr) {
        return;
    }
    glm::vec3 direction = aimPoint - tower->Position();
    // Height is dropped so that the tower only yaws; the muzzle takes care of the pitch.
    direction.y = 0.0f;
    // This is a squared length, so it catches an aim point closer than 0.0001, where there is no
    // direction to normalise.
    if (glm::dot(direction, direction) < 1e-8f) {
        return;
    }
    const glm::quat wanted = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
    tower->SetRotation(BlendRotation(tower->Rotation(), wanted, fraction));
}

void TurretComponent::RotateMuzzle(const glm::vec3& aimPoint, float fraction) {
    Engine::Transform* muzzle = _view ? _view.Get()->Muzzle() : nullptr;
    if (muzzle == nullptr) {
        return;
    }
    const glm::vec3 direction = aimPoint - muzzle->Position();
    if (glm::dot(direction, direction) < 1e-8f) {
        return;
    }
    // The wanted world rotation taken into the parent's space, so that a muzzle hanging under the turning
    // tower does not get the tower's yaw twice.
    const glm::quat wantedWorld = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
    const Engine::Transform* parent = muzzle->Parent();
    const glm::quat wantedLocal =
        parent != nullptr ? glm::inverse(parent->Rotation()) * wantedWorld : wantedWorld;
    const glm::quat blended = BlendRotation(muzzle->LocalRotation(), wantedLocal, fraction);
    // The limit applies to the local rotation, so the pitch is measured against the muzzle's
    // parent and not against the world.
    muzzle->SetLocalRotation(ClampPitch(blended, MAX_PITCH));
}

void TurretComponent::TryShoot() {
    TurretPointView* view = _view.Get();
    Engine::Transform* bulletPoint = view != nullptr ? view->BulletPoint() : nullptr;
    if (!IsAlive() || bulletPoint == nullptr) {
        // A broken turret keeps its target but does not fire; its reload runs again once it is repaired,
        // so a target taken while broken is shot at after one reload.
        StartReload();
        return;
    }
    const glm::vec3 origin = bulletPoint->Position();
    const glm::quat rotation = bulletPoint->Rotation();
    // The ray follows the barrel and not the line to the target, so nothing is fired until the
    // barrel has turned far enough. Any enemy on the ray within the attack range will do, not just
    // the current target.
    const auto hit = Engine::Physics::Raycast(origin, bulletPoint->Forward(), _radius->Value(),
                                              static_cast<uint32_t>(GameLayers::ENEMY_MASK));
    if (hit) {
        IGameServices& services = GameServices::Current();
        BulletView* bullet = GeneralTools::Pooling::Pool::Pop<BulletView>(
            services.ResourceRoot(), true, true,
            [](BulletView& candidate) { return candidate.GetBulletType() == BulletType::Turret; });
        // Without a pooled bullet the flash and the animation still play. Place, speed and damage
        // are all set before Run, as a bullet taken from the pool may have been used before.
        if (bullet != nullptr) {
            bullet->GetTransform()->SetPositionAndRotation(origin, rotation);
            bullet->SetSpeed(_bulletSpeed->Value());
            bullet->SetDamageData(DamageData(_damage->IntValue(), Model()->GetSideType(), false));
            bullet->Run();
        }
        services.ShowMuzzleFx(origin, rotation, MUZZLE_FX_SCALE);
        view->PlayShootAnimation();
    }
    // Runs after a miss too: a turret that was still turning tries again one reload later.
    StartReload();
}

void TurretComponent::EndReload() {
    const auto target = _currentTarget.lock();
    if (IsLive(target)) {
        TryShoot();
    } else {
        // If nobody is found the lost target is still held here; Update checks it right after the
        // timer and clears it.
        TryGetNewTarget();
    }
}

void TurretComponent::StartReload() {
    _fireDelay->Reset();
}

void TurretComponent::SetState(TurretState state) {
    if (_state != state) {
        _state = state;
    }
}

}  // namespace Game::Scripts
