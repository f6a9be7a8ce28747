#pragma once

#include <tuple>

#include "game/presentation/views/CollisionListener.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// A turret, alone or one tower of a towers group: the turning tower, the pitching muzzle, where bullets
// leave and the detection sphere's listener. Its own trigger contacts do nothing.
class TurretPointView : public BasePointView {
public:
    // The shot clip (the turret animation's default clip).
    void PlayShootAnimation();

    Engine::Transform* Tower() const { return _tower.Get(); }
    Engine::Transform* Muzzle() const { return _muzzle.Get(); }
    Engine::Transform* BulletPoint() const { return _bulletPoint.Get(); }
    CollisionListener* GetCollisionListener() const { return _collisionListener.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_tower", &TurretPointView::_tower),
                       Engine::Field("_muzzle", &TurretPointView::_muzzle),
                       Engine::Field("_bulletPoint", &TurretPointView::_bulletPoint),
                       Engine::Field("_collisionListener", &TurretPointView::_collisionListener),
                       Engine::Field("_turretAnimation", &TurretPointView::_turretAnimation)});
    }

private:
    Engine::Ref<Engine::Transform> _tower;
    Engine::Ref<Engine::Transform> _muzzle;
    Engine::Ref<Engine::Transform> _bulletPoint;
    Engine::Ref<CollisionListener> _collisionListener;
    Engine::Ref<Engine::Animation> _turretAnimation;
};

}  // namespace Game::Scripts
