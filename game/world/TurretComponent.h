#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/enums/TurretState.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"
#include "game/presentation/views/CollisionListener.h"
#include "game/presentation/views/points/TurretPointView.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class BasePointModel;
class IAttackTarget;

// A turret's own fight: it turns towards the enemies inside its detection sphere and shoots pooled bullets
// at them on its own reload. The first enemy to enter an idle turret becomes its target and draws a shot
// at once; later targets are the nearest live entrant. A broken turret keeps its list but neither turns
// nor fires. Targets are held weakly, so characters removed without leaving the sphere drop out.
class TurretComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    // The aim point lies this far above the target's position.
    static constexpr float Y_AIM_OFFSET = 0.3f;
    // The muzzle pitches at most this many degrees up or down.
    static constexpr float MAX_PITCH = 30.0f;
    // Reload time used when the configuration gives none above zero.
    static constexpr float MIN_RATE_OF_FIRE = 0.1f;
    // A muzzle flash of a turret is this many times the effect's own size.
    static constexpr float MUZZLE_FX_SCALE = 3.0f;

    explicit TurretComponent(BasePointModel* model);

    void Update(float deltaTime) override;
    // Unhooks the reload and the detection sphere; the target list stays.
    void End() override;

    TurretState State() const { return _state; }
    // The target aimed at, or null.
    std::shared_ptr<IAttackTarget> CurrentTarget() const { return _currentTarget.lock(); }
    // The live targets still held, in order of entry.
    int TargetCount() const;
    float ReloadTime() const { return _fireDelay->TargetValue(); }

private:
    void UpdateAttackRadius();
    void OnEnter(Engine::Collider& collider);
    void OnExit(Engine::Collider& collider);
    void AddTarget(const std::shared_ptr<IAttackTarget>& unit);
    void RemoveTarget(const IAttackTarget* unit);
    void SetCurrentTarget(const std::shared_ptr<IAttackTarget>& unit);
    void DeleteCurrentTarget();
    void TryGetNewTarget();
    void LookAt(const IAttackTarget& target, float deltaTime);
    void RotateTower(const glm::vec3& aimPoint, float fraction);
    void RotateMuzzle(const glm::vec3& aimPoint, float fraction);
    void TryShoot();
    void EndReload();
    void StartReload();
    void SetState(TurretState state);
    bool IsAlive() const;
    static bool IsLive(const std::shared_ptr<IAttackTarget>& unit);
    static float RateOfFireOf(const GameParam& rateOfFire);

    Engine::Ref<TurretPointView> _view;
    Engine::Ref<CollisionListener> _listener;
    std::shared_ptr<GameParam> _radius;
    std::shared_ptr<GameParam> _bulletSpeed;
    std::shared_ptr<GameParam> _rotationSpeed;
    std::shared_ptr<GameParam> _rateOfFire;
    std::shared_ptr<GameParam> _damage;
    std::shared_ptr<GameProgress> _fireDelay;
    TurretState _state = TurretState::None;
    std::vector<std::weak_ptr<IAttackTarget>> _targets;
    std::weak_ptr<IAttackTarget> _currentTarget;
    GeneralTools::Event<>::Id _reloadHandler = 0;
    GeneralTools::Event<Engine::Collider&>::Id _enterHandler = 0;
    GeneralTools::Event<Engine::Collider&>::Id _exitHandler = 0;
    bool _hooked = false;
};

// Normalised linear blend of two rotations along the shorter way, the fraction limited to 0..1.
glm::quat BlendRotation(const glm::quat& from, const glm::quat& to, float fraction);
// The rotation with its pitch (Z-X-Y Euler X, as a signed angle) limited to +-maxPitch degrees; yaw and
// roll kept.
glm::quat ClampPitch(const glm::quat& rotation, float maxPitch);

}  // namespace Game::Scripts
