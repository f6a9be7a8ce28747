/*
 * Flies a pooled bullet from launch to its return to the pool. Run launches it and sets _inFlight;
 * then either a contact in OnTriggerEnter or the timer in Update ends the flight. Both clear
 * _inFlight before calling Park, so a flight is parked once. Set speed and damage data before Run,
 * which reads the speed only at launch.
 */
#include "game/presentation/views/BulletView.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "framework/pooling/Pool.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IAttackTarget.h"
#include "game/presentation/views/UnitView.h"

namespace Game::Scripts {

void BulletView::SetSpeed(float speed) {
    _saveSpeed = _speed;
    _speed = speed;
}

void BulletView::ResetSpeed() {
    // Zero means no speed was saved. With a speed of 10, SetSpeed(25) saves 10, and a hit brings
    // 10 back.
    if (_saveSpeed > 0.0f) {
        _speed = _saveSpeed;
    }
}

void BulletView::Run() {
    if (auto* body = _physicsBody.Get()) {
        body->AddForce(GetTransform()->Forward() * _speed, Engine::ForceMode::Impulse);
    }
    if (auto* collider = _collider.Get()) {
        collider->SetEnabled(true);
    }
    // The pooled object is reused, so each launch needs a full life time again.
    _lifeLeft = _destroyDelay;
    _inFlight = true;
}

void BulletView::Update() {
    if (!_inFlight) {
        return;
    }
    _lifeLeft -= Engine::Time::DeltaTime();
    if (_lifeLeft <= 0.0f) {
        Destroy();
    }
}

IAttackTarget* BulletView::TargetOf(Engine::Collider& collider) {
    // Only a view on the collider's own object counts: hit colliders sit beside their views.
    const auto* view = collider.Owner()->GetComponent<UnitView>();
    if (view == nullptr) {
        return nullptr;
    }
    return view->AttackTarget();
}

void BulletView::OnTriggerEnter(Engine::Collider& other) {
    // Once spent, later contacts of the same step must neither damage again nor park the bullet twice.
    if (!_inFlight || other.IsTrigger()) {
        return;
    }
    GameServices::Current().ShowBulletHitFx(GetTransform()->Position());
    IAttackTarget* target = TargetOf(other);
    // A target of the bullet's own side does not spend it: the flag stays set and the bullet flies
    // on.
    if (target != nullptr && target->GetSideType() == _damageData.Side()) {
        return;
    }
    // Cleared before TakeDamage, so a Destroy call made while the damage is handled finds the
    // bullet already spent.
    _inFlight = false;
    if (target != nullptr) {
        target->TakeDamage(_damageData);
    }
    ResetSpeed();
    Park();
}

void BulletView::Destroy() {
    if (!_inFlight) {
        return;
    }
    _inFlight = false;
    Park();
}

void BulletView::Park() {
    if (auto* trail = _trail.Get()) {
        trail->Clear();
    }
    if (auto* collider = _collider.Get()) {
        collider->SetEnabled(false);
    }
    if (auto* body = _physicsBody.Get()) {
        // Run adds an impulse to the current velocity, so speed left from this flight would add to
        // the next launch.
        body->SetVelocity(glm::vec3(0.0f));
    }
    GeneralTools::Pooling::Pool::PushToPool<BulletView>(this);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BulletView)
