#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/events/Event.h"
#include "framework/model/ModelWithView.h"
#include "game/core/balance/UnitConfig.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/enums/SideType.h"
#include "game/core/enums/TargetType.h"
#include "game/core/enums/UnitAnimationType.h"
#include "game/core/enums/UnitState.h"
#include "game/core/enums/UnitType.h"
#include "game/core/interfaces/IAttackTarget.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/views/IAnimationEventsListener.h"
#include "game/presentation/views/UnitView.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class AttackComponent;
class EnemyComponent;
class GameBalance;
class HealthComponent;
class TargetChangerComponent;
class HealthRegenerationComponent;
class HealthVisualComponent;

// The model of every character: the player, enemies, camp guards, neutral creatures, allies, waiters and
// customers. Its kind decides its side, its target kind, the balance configuration its parameters come
// from and the components it gets when it starts. Its group (UnitContainer) creates, updates and destroys
// it; its view forwards trigger contacts and clip events to it.
//
// Lifecycle: created bare by its group, given a view (SpawnView or SetView), then Init(type, id) and
// StartUnit(). The inherited Init() and Start() are the base model's and do not create anything.
class UnitModel : public GeneralTools::Model::ModelWithView<UnitView>,
                  public IAnimationEventsListener,
                  public IAttackTarget {
public:
    using UnitEvent = GeneralTools::Event<UnitModel*>;

    UnitModel() = default;
    ~UnitModel() override;

    // Raised by Die with the unit, after OnDie.
    UnitEvent UnitDie;
    GeneralTools::Event<SideType> OnChangeSide;

    // Current target; null when there is none or it is gone.
    std::shared_ptr<IAttackTarget> Target() const { return _target.lock(); }
    void SetTarget(const std::shared_ptr<IAttackTarget>& target) { _target = target; }
    // Acts on the target just chosen: other kinds than the player follow it (camp guards hold their
    // position) and attack it; a unit whose target was none at the start of this update stops attacking.
    void SetTarget();
    // From now on the unit's target is set from outside.
    void RemoveTargetChanger();
    // Whether the target was none at the start of the last update.
    bool TargetIsNull() const { return _targetIsNull; }
    // Whether the target was alive and within attack range at the last update.
    bool HasTarget() const { return _hasTarget; }
    // Squared distance to the live target at the last update, -1 when none.
    float TargetDistance() const { return _targetDistance; }
    bool HoldPosition = false;

    using ModelWithView::Init;
    // Caches the game model and the balance, takes the parameters of the kind's configuration (keeping those
    // that exist) and registers the unit as an attack target. May run again on an existing unit.
    UnitModel& Init(UnitType type, int id);
    // Hooks the unit to its view and creates its components. The view must be bound before.
    UnitModel& StartUnit();
    void Update(float deltaTime) override;
    // Ends the components, unhooks the unit from its view and parks the view in the pool.
    void Destroy();
    // The view belongs to another view that carries it (a soldier's) and is parked with it: Destroy only
    // lets go of it.
    void SetViewCarried(bool carried) { _viewCarried = carried; }

    // The pooled view under root whose Type is the unit's kind; see ModelWithView::SpawnView.
    UnitModel& SpawnUnitView(Engine::Transform* root, bool activate, UnitType viewType);

    // Parameters.
    const std::vector<std::shared_ptr<GameParam>>& Params() const { return _params; }
    std::shared_ptr<GameParam> GetParam(GameParamType type, float value = 0.0f,
                                        bool createIfNotExists = false);
    std::shared_ptr<GameParam> CreateParam(GameParamType type, float value) {
        return GetParam(type, value, true);
    }
    // One purchase: the value for the next level, then the level (listeners of the level see the new value).
    void UpgradeParam(GameParamType type);
    // The value the parameter would have at that level; 0 when the balance has no progression for it or
    // the unit's configuration does not list it.
    double GetParamValue(GameParamType type, int level) const;
    // Sets the parameter to its value at that level; without a progression the value stays as it is.
    void SetParamValue(GameParam& param, int level);
    void ResetParam();
    void CopyFrom(const UnitModel& source);

    UnitType Type() const { return _type; }
    bool IsPlayer() const { return _type == UnitType::Player; }
    int Id() const { return _id; }
    UnitState State() const { return _state; }
    const UnitConfig& Config() const { return _unitConfig; }
    void SetSideType(SideType side) { _sideType = side; }
    void SetTargetType(TargetType type) { _targetType = type; }
    float SpeedDelta() const { return _speedDelta; }
    const glm::quat& CameraRotation() const { return _cameraRotation; }
    HealthComponent* Health() const { return _healthComponent.get(); }
    HealthVisualComponent* HealthVisual() const { return _healthVisualComponent.get(); }
    HealthRegenerationComponent* Regeneration() const { return _regenerationComponent.get(); }
    AttackComponent* GetAttackComponent() const { return _attackComponent.get(); }
    EnemyComponent* GetEnemyComponent() const { return _enemyComponent.get(); }
    TargetChangerComponent* GetTargetChanger() const { return _targetChanger.get(); }

    // Facing, placement and animation.
    void SetRotate(const glm::quat& rotation);
    void Rotate(const glm::quat& rotation) { SetRotate(rotation); }
    // Turns the view at once to face the target on the horizontal plane; time is not used.
    void LookAt(const glm::vec3& target, float time);
    void SetState(UnitState state);
    // The player's transform is placed; every other kind warps its navigation agent.
    void SetPosition(const glm::vec3& position);
    void SetLayerWeight(int id, float weight);
    void SetLayerWeight(int id, float weight, float time);

    // Steps 5 and 6 of the update: the distance to and the reach of the current target.
    void CalculateTargetDistance();

    // Contacts of the detection sphere and of the view's own trigger.
    void OnContactEnter(Engine::Collider& collider);
    void OnContactExit(Engine::Collider& collider);

    void ExecuteEvent(AnimationEventType eventType) override;

    // Death and return. A unit that is already dead does not die again. An enemy or camp guard killed
    // with the reward drops a coin where it fell.
    void Die() { Die(true); }
    void Die(bool withReward);
    // Back to life (Idle, full health); the player's detection sphere is hooked again if death unhooked it,
    // and the regeneration areas it stood in are forgotten.
    void Respawn();

    // IAttackTarget
    Engine::Transform* Point() const override;
    bool Alive() const override { return _state != UnitState::Dead; }
    bool TakeDamage(const DamageData& damage) override;
    TargetType GetTargetType() const override { return _targetType; }
    SideType GetSideType() const override { return _sideType; }
    TargetEvent& OnDie() override { return _onDie; }
    TargetEvent& OnRespawn() override { return _onRespawn; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_params", &UnitModel::_params),
                          Engine::Field("_type", &UnitModel::_type),
                          Engine::Field("_sideType", &UnitModel::_sideType),
                          Engine::Field("_targetType", &UnitModel::_targetType),
                          Engine::Field("UnitConfig", &UnitModel::_unitConfig),
                          Engine::Field("HoldPosition", &UnitModel::HoldPosition)};
    }

private:
    void CreateParameters();
    void CreateComponents();
    void CreateHealthGroup();
    void CreatePlayerComponents();
    // Customers and waiters: the restaurant's parts.
    void CreateRestaurantComponents();
    void CreateFightComponents();
    void DropReward();
    void ChooseTarget();
    void CheckTarget();
    void Shoot();
    int ShotAmount() const;
    void HookContacts();
    void UnhookContacts();
    void UnhookHealthParam();
    glm::vec3 ViewPosition() const;

    std::vector<std::shared_ptr<GameParam>> _params;
    UnitType _type = UnitType::Player;
    SideType _sideType = SideType::None;
    int _id = 0;
    UnitState _state = UnitState::None;
    float _speedDelta = 0.0f;
    glm::vec3 _lastPosition{0.0f};
    std::shared_ptr<GameParam> _detectRange;
    std::shared_ptr<GameParam> _attackRange;
    const GameBalance* _balance = nullptr;
    glm::quat _cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<HealthRegenerationComponent> _regenerationComponent;
    std::shared_ptr<HealthComponent> _healthComponent;
    std::shared_ptr<HealthVisualComponent> _healthVisualComponent;
    std::shared_ptr<AttackComponent> _attackComponent;
    std::shared_ptr<EnemyComponent> _enemyComponent;
    std::shared_ptr<TargetChangerComponent> _targetChanger;
    TargetType _targetType = TargetType::None;
    UnitConfig _unitConfig;
    std::weak_ptr<IAttackTarget> _target;
    bool _targetIsNull = true;
    bool _hasTarget = false;
    float _targetDistance = -1.0f;
    TargetEvent _onDie;
    TargetEvent _onRespawn;

    // What the unit has hooked outside itself, undone when it is destroyed so that nothing calls a unit
    // that has ended.
    Engine::Ref<CollisionListener> _hookedListener;
    GeneralTools::Event<Engine::Collider&>::Id _enterHook = 0;
    GeneralTools::Event<Engine::Collider&>::Id _exitHook = 0;
    std::shared_ptr<GameParam> _hookedHealthParam;
    GeneralTools::Event<>::Id _healthLevelHook = 0;
    bool _viewCarried = false;
};

}  // namespace Game::Scripts
