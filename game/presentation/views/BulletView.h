#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/combat/DamageData.h"
#include "game/presentation/views/BulletType.h"

namespace Game::Scripts {

class IAttackTarget;

// A pooled physics bullet. Run pushes it forward; the first character or station of another side that its
// trigger touches takes the damage, and anything solid without such a view stops it. Trigger-only colliders
// (detection spheres, pads, zones) are flown through, except a station's hit collider. A bullet that touches
// nothing goes back to the pool after its life time.
class BulletView : public GeneralTools::Pooling::BaseBehaviour {
public:
    BulletType GetBulletType() const { return _bulletType; }
    float Speed() const { return _speed; }
    const DamageData& GetDamageData() const { return _damageData; }
    // True from Run until the bullet is spent or its life ends.
    bool InFlight() const { return _inFlight; }

    // Remembers the current speed, then takes the new one.
    void SetSpeed(float speed);
    void SetDamageData(const DamageData& data) { _damageData = data; }
    void Run();
    void ResetSpeed();
    // Clears the trail, stops the bullet and parks it in the pool; a bullet already parked stays parked.
    void Destroy();

    void OnTriggerEnter(Engine::Collider& other) override;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_bulletType", &BulletView::_bulletType),
                          Engine::Field("_physicsBody", &BulletView::_physicsBody),
                          Engine::Field("_collider", &BulletView::_collider),
                          Engine::Field("_trail", &BulletView::_trail),
                          Engine::Field("_speed", &BulletView::_speed),
                          Engine::Field("_destroyDelay", &BulletView::_destroyDelay)};
    }

protected:
    void Update() override;

private:
    static IAttackTarget* TargetOf(Engine::Collider& collider);
    static bool IsStationHit(const Engine::Collider& collider);
    void Park();

    BulletType _bulletType = BulletType::Base;
    Engine::Ref<Engine::Rigidbody> _physicsBody;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::TrailRenderer> _trail;
    float _speed = 0.0f;
    // Life time in seconds of scaled time.
    float _destroyDelay = 4.0f;
    float _saveSpeed = 0.0f;
    // Seconds of life left while in flight.
    float _lifeLeft = 0.0f;
    bool _inFlight = false;
    DamageData _damageData;
};

}  // namespace Game::Scripts
