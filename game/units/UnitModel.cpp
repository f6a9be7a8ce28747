/*
 * Runs a game character from set-up to death. Init turns the kind into side, target kind and
 * parameters, and StartUnit then builds the components that kind needs and hooks the view's
 * contacts and clip events. Each Update notes whether a target exists, chooses one, measures it
 * and then runs the components, so they read fresh values of _targetDistance and _hasTarget.
 * Damage flows through the health component into Die, which unhooks contacts and tells listeners,
 * while Respawn reverses that for a unit still in use. Init must precede StartUnit, because the
 * components are built from the type and parameters it sets.
 */
#include "game/units/UnitModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "game/core/GameLayers.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/combat/TargetContainer.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/map/RegenerationArea.h"
#include "game/presentation/views/AnimationEventsSender.h"
#include "game/presentation/views/BulletView.h"
#include "game/presentation/views/CollisionListener.h"
#include "game/presentation/views/parts/HealthVisualComponentView.h"
#include "game/presentation/views/parts/UnitStorageComponentView.h"
#include "game/units/combat/AttackComponent.h"
#include "game/units/combat/TargetChangerComponent.h"
#include "game/units/enemy/EnemyComponent.h"
#include "game/units/health/HealthRegenerationComponent.h"
#include "game/units/health/HealthVisualComponent.h"
#include "game/units/player/GroupComponent.h"
#include "game/units/player/PlayerComponent.h"
#include "game/units/player/UnitMiningComponent.h"
#include "game/units/restaurant/AICustomerComponent.h"
#include "game/units/restaurant/CollectComponent.h"
#include "game/units/restaurant/StorageComponent.h"
#include "game/units/restaurant/UnitWaiterComponent.h"
#include "game/world/CoinContainerBase.h"

namespace Game::Scripts {

namespace {

// Animator layer that Die sets to weight 0 for the player, so it does not cover the death clip,
// and that Respawn sets back to 1.
constexpr int CARRY_LAYER = 1;

// What a kind fixes about a unit's place in combat: how others find it as a target and whose side
// its shots are on.
struct KindRules {
    // TargetType::None keeps the unit's target kind as it is.
    TargetType Target;
    SideType Side;
};

// Maps a kind to its combat rules. A Neutral creature, for example, is registered as an Enemy
// target on side Enemy1. Waiters and customers fall to the default, which leaves their target kind
// alone but still sets their side to Enemy1.
KindRules RulesOf(UnitType type) {
    switch (type) {
        case UnitType::Player:
            return {TargetType::Player, SideType::Player};
        case UnitType::Enemy:
        case UnitType::Neutral:
        case UnitType::EnemyDefender:
            return {TargetType::Enemy, SideType::Enemy1};
        case UnitType::Ally:
            return {TargetType::Ally, SideType::Player};
        default:
            return {TargetType::None, SideType::Enemy1};
    }
}

// Kinds whose attack fires a bullet. Neutral is absent because Shoot lets it hit its target
// directly.
bool IsShooter(UnitType type) {
    return type == UnitType::Player || type == UnitType::Enemy || type == UnitType::Ally ||
           type == UnitType::EnemyDefender;
}

// Also serves CreateComponents as the split between fighting kinds and restaurant kinds, so a kind
// excluded here gets no health or attack components either.
bool HasContactHandlers(UnitType type) {
    return type != UnitType::AICustomer && type != UnitType::Waiter;
}

// The carried stack and its exchange with stations, for a unit whose view carries the stack part.
void AddCarryComponents(UnitModel& unit) {
    UnitView* view = unit.View();
    auto* part = view != nullptr ? dynamic_cast<UnitStorageComponentView*>(
                                       view->FindViewComponent(UnitComponentType::StorageComponent))
                                 : nullptr;
    // A view without the stack part is accepted silently: the unit then gets neither storage nor
    // collecting.
    if (part == nullptr) {
        return;
    }
    auto storage = unit.AddComponent<StorageComponent>(std::make_shared<StorageComponent>(&unit, part));
    // The collector is handed a plain pointer to the storage, so the storage has to be created
    // first and must not be removed while the collector still uses it.
    unit.AddComponent<CollectComponent>(std::make_shared<CollectComponent>(&unit, storage.get()));
}

// Finds the regeneration area behind a contact. The layer test comes first, so other colliders are
// dismissed without a component lookup; the result is null for them and for an object that lacks
// the component.
RegenerationArea* AreaOf(const Engine::Collider& collider) {
    Engine::SceneObject* object = collider.Owner();
    if (object == nullptr || object->Layer() != GameLayers::REGENERATION_LAYER) {
        return nullptr;
    }
    return object->GetComponent<RegenerationArea>();
}

}  // namespace

// Parameters are shared objects and can outlive the unit, for instance after CopyFrom. The level
// handler captures this unit, so it has to be removed before the unit is gone.
UnitModel::~UnitModel() {
    UnhookHealthParam();
}

// The unit must already be owned by a shared_ptr, since registering it as a target uses
// shared_from_this. The type is stored before CreateParameters runs because the rules and the
// configuration are both looked up by it. Without a balance the yaw is 0 and the camera rotation
// is the identity.
UnitModel& UnitModel::Init(UnitType type, int id) {
    _balance = GameBalance::Instance();
    const float yaw = _balance != nullptr ? _balance->YMapRotate : 0.0f;
    _cameraRotation = Engine::QuaternionFromEuler(glm::vec3(0.0f, yaw, 0.0f));
    HoldPosition = false;
    _type = type;
    _id = id;
    CreateParameters();
    TargetContainer::AddTarget(std::static_pointer_cast<UnitModel>(shared_from_this()));
    return *this;
}

// Sets side and target kind first, so they hold even when no configuration is found. In that case
// the method returns before it touches the configuration, the speed or the two cached ranges.
void UnitModel::CreateParameters() {
    const KindRules rules = RulesOf(_type);
    if (rules.Target != TargetType::None) {
        _targetType = rules.Target;
    }
    _sideType = rules.Side;

    const UnitConfig* config = nullptr;
    if (_balance != nullptr) {
        const auto& configs = _balance->UnitConfigs;
        const auto found = std::find_if(configs.begin(), configs.end(),
                                        [this](const UnitConfig& entry) { return entry.UnitType == _type; });
        config = found != configs.end() ? &*found : nullptr;
    }
    if (config == nullptr) {
        Engine::Log::Error("Can`t find UnitConfig type of {0}", Engine::EnumName(_type));
        return;
    }
    // The unit keeps its own copy, which GetParamValue later searches to see whether a parameter
    // belongs to this kind.
    _unitConfig = *config;
    // BaseValue only seeds a parameter that does not exist yet. One that was restored or upgraded
    // earlier keeps its value when Init runs again.
    for (const ItemParamConfig& row : _unitConfig.ParamConfigs) {
        GetParam(row.ParamType, row.BaseValue, true);
    }
    // Every kind has a speed, read when it walks.
    GetParam(GameParamType::Speed, 0.0f, true);
    // Both ranges are kept as shared pointers, so a later change of value is seen without another
    // lookup. CopyFrom replaces the list but not these pointers; a new Init fetches them again.
    _detectRange = GetParam(GameParamType::DetectRange, 0.0f, true);
    _attackRange = GetParam(GameParamType::AttackRange, 0.0f, true);
}

// Components are created before the radius is set, so the contact handlers are already hooked when
// the detection sphere takes its size. The radius is read once here, and a later change of
// DetectRange does not resize the sphere by itself.
UnitModel& UnitModel::StartUnit() {
    if (UnitView* view = View()) {
        if (AnimationEventsSender* sender = view->GetAnimationEventsSender()) {
            sender->AssignListener(this);
        }
    }
    CreateComponents();
    if (_detectRange) {
        if (UnitView* view = View(); view != nullptr && view->GetCollisionListener() != nullptr) {
            view->GetCollisionListener()->SetRadius(_detectRange->Value());
        }
    }
    return *this;
}

void UnitModel::CreateComponents() {
    // The order of creation is the order in which the unit's update runs them. Health comes first for
    // every fighting kind; customers and waiters get only their restaurant parts.
    if (!HasContactHandlers(_type)) {
        CreateRestaurantComponents();
        return;
    }
    // The player's carrying parts are added ahead of the health group, so they also run ahead of
    // it in the update.
    if (IsPlayer()) {
        AddCarryComponents(*this);
    }
    CreateHealthGroup();
    if (IsPlayer()) {
        CreatePlayerComponents();
    } else {
        CreateFightComponents();
    }
    // Hooked last, so that the first contact already finds the regeneration component that
    // OnContactEnter needs.
    HookContacts();
}

// Only the attack component is also kept in a member, because SetTarget starts and stops it
// directly. The others are reached through the component list, as ExecuteEvent does for mining.
void UnitModel::CreatePlayerComponents() {
    AddComponent<PlayerComponent>(std::make_shared<PlayerComponent>(this));
    AddComponent<UnitMiningComponent>(std::make_shared<UnitMiningComponent>(this));
    _attackComponent = AddComponent<AttackComponent>(std::make_shared<AttackComponent>(this));
    AddComponent<GroupComponent>(std::make_shared<GroupComponent>(this));
}

void UnitModel::CreateRestaurantComponents() {
    if (_type == UnitType::Waiter) {
        AddCarryComponents(*this);
        AddComponent<UnitWaiterComponent>(std::make_shared<UnitWaiterComponent>(this));
    } else if (_type == UnitType::AICustomer) {
        AddComponent<AICustomerComponent>(std::make_shared<AICustomerComponent>(this));
    }
}

void UnitModel::CreateFightComponents() {
    // Enemies and camp guards: attack, movement, target choice; creatures: attack and movement (they get
    // no target); allies: attack.
    const bool enemy = _type == UnitType::Enemy || _type == UnitType::EnemyDefender;
    // Any other kind that gets this far keeps its health group but receives no way to fight.
    if (!enemy && _type != UnitType::Neutral && _type != UnitType::Ally) {
        return;
    }
    _attackComponent = AddComponent<AttackComponent>(std::make_shared<AttackComponent>(this));
    if (_type == UnitType::Ally) {
        return;
    }
    _enemyComponent = AddComponent<EnemyComponent>(std::make_shared<EnemyComponent>(this));
    if (enemy) {
        _targetChanger = AddComponent<TargetChangerComponent>(std::make_shared<TargetChangerComponent>(this));
    }
}

// Works from _targetIsNull, which Update records before a new target is chosen. A unit that had no
// target and finds one in this update therefore still stops its attack now, and can start it from
// the next update on.
void UnitModel::SetTarget() {
    if (IsPlayer()) {
        if (_attackComponent) {
            _targetIsNull ? _attackComponent->StopAttack() : _attackComponent->StartAttack();
        }
        return;
    }
    // Only the attack is stopped. The enemy component gets no new state or target here, so its
    // movement is left as it was.
    if (_targetIsNull) {
        if (_attackComponent) {
            _attackComponent->StopAttack();
        }
        return;
    }
    if (_enemyComponent) {
        if (HoldPosition) {
            _enemyComponent->SetState(EnemyState::HoldPosition);
        } else {
            // The target is locked again because it may have vanished since the flag was recorded;
            // the enemy component is then given a null point.
            const auto target = Target();
            _enemyComponent->SetTarget(target ? target->Point() : nullptr, true);
        }
    }
    if (_attackComponent) {
        _attackComponent->StartAttack();
    }
}

// Removing the component does not end it here, so End is called on the returned one. Clearing the
// member as well makes ChooseTarget leave the target alone, so one set from outside stays.
void UnitModel::RemoveTargetChanger() {
    if (auto changer = RemoveComponent<TargetChangerComponent>()) {
        changer->End();
    }
    _targetChanger.reset();
}

// Builds health, its bar and the player's regeneration, in that order, as the later two are given
// the health component. The Health parameter is looked up without creating it: a kind that has
// none gets no part of this group, and TakeDamage does not hurt it.
void UnitModel::CreateHealthGroup() {
    auto health = GetParam(GameParamType::Health);
    if (!health) {
        return;
    }
    // Drops the hook of an earlier start, so that starting the unit again does not leave two
    // handlers on the parameter.
    UnhookHealthParam();
    // A bought Health upgrade sets full and current health to the new value.
    _hookedHealthParam = health;
    // The parameter is captured weakly because its own event stores this handler; a shared capture
    // would keep it alive forever. The handler relies on the value being set before the level, as
    // UpgradeParam does. The conversion cuts off fractions, so a value of 12.7 gives 12 health.
    _healthLevelHook = health->LevelChanged.Add([this, weak = std::weak_ptr<GameParam>(health)] {
        if (const auto param = weak.lock(); param && _healthComponent) {
            const int value = static_cast<int>(param->Value());
            _healthComponent->SetHealthValues(value, value);
        }
    });
    _healthComponent = std::make_shared<HealthComponent>(this);
    AddComponent<HealthComponent>(_healthComponent);
    const int value = static_cast<int>(health->Value());
    _healthComponent->SetHealthValues(value, value);
    // Death by damage takes this path, and thus the reward: ReduceHealth in TakeDamage leads to
    // this event and on to Die.
    _healthComponent->HealthIsOver.Add([this] { Die(); });

    UnitView* view = View();
    if (view == nullptr) {
        // A spawn that found no view leaves a unit that never updates: it has nothing to show a bar on.
        return;
    }
    auto* part = dynamic_cast<HealthVisualComponentView*>(
        view->FindViewComponent(UnitComponentType::HealthVisualComponent));
    // Returning here skips the regeneration component too, so a player whose view lacks the health
    // bar part does not react to regeneration areas.
    if (part == nullptr) {
        Engine::Log::Error("Can`t find UnitViewComponent type of {0}",
                           Engine::EnumName(UnitComponentType::HealthVisualComponent));
        return;
    }
    _healthVisualComponent =
        std::make_shared<HealthVisualComponent>(this, _healthComponent, part->HealthBarPoint());
    _healthVisualComponent->Init(HealthBarType::Unit, true);
    AddComponent<HealthVisualComponent>(_healthVisualComponent);

    if (IsPlayer()) {
        // Both parameters are created with 0 when the configuration does not list them, so the
        // component gets valid pointers.
        _regenerationComponent = std::make_shared<HealthRegenerationComponent>(
            this, _healthComponent, GetParam(GameParamType::Regeneration, 0.0f, true),
            GetParam(GameParamType::RegenerationDelay, 0.0f, true));
        AddComponent<HealthRegenerationComponent>(_regenerationComponent);
    }
}

// Starts by unhooking, so a second call replaces the handlers instead of making each contact count
// twice.
void UnitModel::HookContacts() {
    UnhookContacts();
    UnitView* view = View();
    CollisionListener* listener = view != nullptr ? view->GetCollisionListener() : nullptr;
    if (listener == nullptr) {
        return;
    }
    _hookedListener = listener;
    _enterHook = listener->OnEnter.Add([this](Engine::Collider& other) { OnContactEnter(other); });
    _exitHook = listener->OnExit.Add([this](Engine::Collider& other) { OnContactExit(other); });
}

// The reference is tested because the listener may be gone before the unit. Resetting it is also
// what tells Respawn that the contacts need hooking again.
void UnitModel::UnhookContacts() {
    if (CollisionListener* listener = _hookedListener.Get()) {
        listener->OnEnter.Remove(_enterHook);
        listener->OnExit.Remove(_exitHook);
    }
    _hookedListener.Reset();
}

void UnitModel::UnhookHealthParam() {
    if (_hookedHealthParam) {
        _hookedHealthParam->LevelChanged.Remove(_healthLevelHook);
        _hookedHealthParam.reset();
    }
}

// A unit without a view does nothing at all, components included. The order matters: the flag is
// recorded before the choice, the distance is measured before the reach is tested, and the
// components run last on the results.
void UnitModel::Update(float deltaTime) {
    UnitView* view = View();
    if (view == nullptr) {
        return;
    }
    _targetIsNull = Target() == nullptr;
    ChooseTarget();
    const glm::vec3 position = view->GetTransform()->Position();
    // This is the distance moved since the last update, not a speed per second. The last position
    // starts at the origin, so the first update measures from there.
    _speedDelta = glm::distance(_lastPosition, position);
    if (_type == UnitType::AICustomer) {
        // The customer's animation knows only standing and walking: the least movement gives 1,
        // exact rest gives 0.
        view->SetAnimatorFloat(AnimationFloat::MoveSpeed, _speedDelta == 0.0f ? 0.0f : 1.0f);
    }
    _lastPosition = position;
    CalculateTargetDistance();
    CheckTarget();
    ModelWithView::Update(deltaTime);
}

// The player and allies look for the nearest enemy only while Idle, so in any other state they
// keep the target they have. A fresh unit starts in state None and thus does not search until
// something sets it to Idle. A unit with neither rule nor changer, such as a creature, gets no
// target here.
void UnitModel::ChooseTarget() {
    if ((_type == UnitType::Player || _type == UnitType::Ally) && _state == UnitState::Idle) {
        _target = TargetContainer::GetNearestTarget(TargetType::Enemy, ViewPosition());
    } else if (_targetChanger) {
        // Held for the call: a choice may end in a death that removes the changer.
        const auto changer = _targetChanger;
        changer->ChangeTarget();
    }
}

// Keeps the squared distance to spare a square root: an offset of (3, 0, 4) gives 25. Height
// counts as well. A target found in this same update still yields -1, because the flag was
// recorded before it was chosen.
void UnitModel::CalculateTargetDistance() {
    const auto target = Target();
    const Engine::Transform* aim = target ? target->Point() : nullptr;
    if (_targetIsNull || aim == nullptr || !target->Alive()) {
        _targetDistance = -1.0f;
        return;
    }
    const glm::vec3 offset = ViewPosition() - aim->Position();
    _targetDistance = glm::dot(offset, offset);
}

// The distance is squared, so the range is squared too: with a range of 5, a target at 25 is just
// within reach. The test for a negative distance catches a target without a point, for which -1
// would otherwise pass as very near.
void UnitModel::CheckTarget() {
    const auto target = Target();
    if (_targetIsNull || !target || !target->Alive() || _targetDistance < 0.0f) {
        _hasTarget = false;
        return;
    }
    const float range = _attackRange ? _attackRange->Value() : 0.0f;
    _hasTarget = _targetDistance <= range * range;
}

glm::vec3 UnitModel::ViewPosition() const {
    const UnitView* view = View();
    return view != nullptr ? view->GetTransform()->Position() : glm::vec3(0.0f);
}

// Outside callers are cut off before the components end, so no contact or clip event reaches a
// half-ended unit.
void UnitModel::Destroy() {
    UnhookContacts();
    if (UnitView* view = View()) {
        // The sender is cleared only while it still points to this unit; if another listener has
        // taken it over, that one stays.
        if (AnimationEventsSender* sender = view->GetAnimationEventsSender();
            sender && sender->Listener() == this) {
            sender->AssignListener(nullptr);
        }
    }
    RemoveAllComponents();
    // These members share ownership with the component list, so they are dropped too, or the ended
    // components would stay alive. The level handler may still be hooked at this point, but finds
    // no health component and does nothing.
    _healthComponent.reset();
    _healthVisualComponent.reset();
    _regenerationComponent.reset();
    _attackComponent.reset();
    _enemyComponent.reset();
    _targetChanger.reset();
    if (!_viewCarried) {
        DestroyView();
    } else if (UnitView* view = View()) {
        // A carried view is cleared and released without DestroyView, since parking it is up to
        // the view that carries it.
        view->Clear();
        SetView(nullptr);
    }
}

// The view is matched by viewType, not by the unit's own type, so a unit can wear the view of
// another kind.
UnitModel& UnitModel::SpawnUnitView(Engine::Transform* root, bool activate, UnitType viewType) {
    SpawnView(root, activate, [viewType](UnitView& view) { return view.Type == viewType; });
    return *this;
}

// Without createIfNotExists the result may be null, which CreateHealthGroup uses to recognise
// kinds without health.
std::shared_ptr<GameParam> UnitModel::GetParam(GameParamType type, float value, bool createIfNotExists) {
    return GameParam::FindOrAdd(_params, type, value, createIfNotExists);
}

// At level 2 this sets the value for level 3 and then raises the level to 3. Without a progression
// the value stays, but the level still rises.
void UnitModel::UpgradeParam(GameParamType type) {
    const auto param = GetParam(type, 0.0f, true);
    SetParamValue(*param, param->Level() + 1);
    param->IncLevel();
}

// The progression gives the number and the unit's configuration decides whether it applies. A
// missing progression is logged as an error, while a parameter the configuration does not list
// gives 0 without a message.
double UnitModel::GetParamValue(GameParamType type, int level) const {
    const MathProgression* progression = nullptr;
    if (_balance != nullptr) {
        const auto& progressions = _balance->PlayerProgressions;
        const auto found = std::find_if(progressions.begin(), progressions.end(),
                                        [type](const MathProgression& entry) { return entry.Param == type; });
        progression = found != progressions.end() ? &*found : nullptr;
    }
    if (progression == nullptr) {
        Engine::Log::Error("Can`t find progression of Type {0}", Engine::EnumName(type));
        return 0.0;
    }
    const auto& rows = _unitConfig.ParamConfigs;
    const bool configured = std::any_of(rows.begin(), rows.end(),
                                        [type](const ItemParamConfig& row) { return row.ParamType == type; });
    return configured ? static_cast<double>(progression->GetValue(level)) : 0.0;
}

void UnitModel::SetParamValue(GameParam& param, int level) {
    // A missing progression means there is no value for the level: keep the one the parameter has rather
    // than dropping it to 0.
    const bool hasProgression =
        _balance != nullptr &&
        std::any_of(_balance->PlayerProgressions.begin(), _balance->PlayerProgressions.end(),
                    [&param](const MathProgression& entry) { return entry.Param == param.Type(); });
    // Asked for before the check below, so that a missing progression is still logged although its
    // 0 is not used. A 0 that comes from a parameter the configuration does not list is written.
    const double value = GetParamValue(param.Type(), level);
    if (!hasProgression) {
        return;
    }
    param.SetValue(static_cast<float>(value));
}

// Returns each parameter to level 1, with the value set before the level as in UpgradeParam.
void UnitModel::ResetParam() {
    for (const auto& param : _params) {
        SetParamValue(*param, 1);
        param->SetLevel(1);
    }
}

// Shares the parameter objects rather than duplicating them: an upgrade through either unit shows
// in both. The cached ranges and the health hook stay on the old objects until Init and StartUnit
// run again.
void UnitModel::CopyFrom(const UnitModel& source) {
    _params = source._params;
}

void UnitModel::SetRotate(const glm::quat& rotation) {
    if (UnitView* view = View()) {
        view->SetRotation(rotation);
    }
}

void UnitModel::LookAt(const glm::vec3& target, float /*time*/) {
    UnitView* view = View();
    if (view == nullptr) {
        return;
    }
    Engine::Transform* transform = view->GetTransform();
    const glm::vec3 position = transform->Position();
    // Height is left out so the unit does not tilt. From (1, 2, 1) towards (4, 9, 5) the offset is
    // (3, 0, 4), and the view looks at (4, 2, 5). A target straight above or below gives no
    // direction and is skipped.
    const glm::vec3 flat(target.x - position.x, 0.0f, target.z - position.z);
    if (glm::dot(flat, flat) > 0.0f) {
        transform->LookAt(position + flat);
    }
}

// Setting the current state again does nothing, so the idle clip is not restarted. Idle is the
// only state that plays a clip here.
void UnitModel::SetState(UnitState state) {
    if (_state == state) {
        return;
    }
    _state = state;
    if (state == UnitState::Idle) {
        if (UnitView* view = View()) {
            view->PlayAnimation(UnitAnimationType::Idle);
        }
    }
}

void UnitModel::SetPosition(const glm::vec3& position) {
    UnitView* view = View();
    if (view == nullptr) {
        return;
    }
    if (IsPlayer()) {
        view->GetTransform()->SetPosition(position);
    } else if (Engine::NavMeshAgent* agent = view->NavigationAgent()) {
        // Warping keeps the agent and the transform in agreement, where moving the transform alone
        // would leave the agent behind. A unit without an agent is not moved.
        agent->Warp(position);
    }
}

void UnitModel::SetLayerWeight(int id, float weight) {
    if (UnitView* view = View()) {
        view->SetLayerWeight(id, weight);
    }
}

void UnitModel::SetLayerWeight(int id, float weight, float time) {
    UnitView* view = View();
    if (view == nullptr) {
        return;
    }
    // The tween runs on after this call and may outlast the view, so both callbacks go through a
    // checked reference instead of the plain pointer.
    Engine::Ref<UnitView> target(view);
    Engine::Tweens::To<float>([target, id] { return target ? target->GetLayerWeight(id) : 0.0f; },
                              [target, id](float value) {
                                  if (target) {
                                      target->SetLayerWeight(id, value);
                                  }
                              },
                              weight, time);
}

// Contacts matter only to a player with regeneration; other kinds have the handlers hooked but
// ignore what arrives.
void UnitModel::OnContactEnter(Engine::Collider& collider) {
    if (!IsPlayer() || !_regenerationComponent) {
        return;
    }
    if (RegenerationArea* area = AreaOf(collider)) {
        _regenerationComponent->AddRegenerationArea(area);
    }
}

void UnitModel::OnContactExit(Engine::Collider& collider) {
    if (!IsPlayer() || !_regenerationComponent) {
        return;
    }
    if (RegenerationArea* area = AreaOf(collider)) {
        _regenerationComponent->RemoveRegenerationArea(area);
    }
}

void UnitModel::ExecuteEvent(AnimationEventType eventType) {
    switch (eventType) {
        case AnimationEventType::EnableTool:
            if (UnitMiningComponent* mining = GetComponent<UnitMiningComponent>()) {
                mining->EnableToolCollider();
            }
            break;
        case AnimationEventType::DisableTool:
            if (UnitMiningComponent* mining = GetComponent<UnitMiningComponent>()) {
                mining->DisableToolCollider();
            }
            break;
        // The shot is timed by the clip: the bullet or hit comes when the animation reaches this
        // event.
        case AnimationEventType::AttackStart:
            Shoot();
            break;
        default:
            break;
    }
}

// A creature deals 1 damage straight to its target, marked as side Neutral although its own side
// is Enemy1. The other shooting kinds send a pooled bullet from the view's muzzle, and without a
// muzzle nothing is fired.
void UnitModel::Shoot() {
    if (_type == UnitType::Neutral) {
        if (const auto target = Target(); !_targetIsNull && target) {
            target->TakeDamage(DamageData(1, SideType::Neutral, false));
        }
        return;
    }
    UnitView* view = View();
    Engine::Transform* muzzle = view != nullptr ? view->BulletPoint() : nullptr;
    if (!IsShooter(_type) || muzzle == nullptr) {
        return;
    }
    BulletView* bullet = GeneralTools::Pooling::Pool::Pop<BulletView>(
        GameServices::Current().ResourceRoot(), true, true,
        [](BulletView& candidate) { return candidate.GetBulletType() == BulletType::Base; });
    if (bullet == nullptr) {
        return;
    }
    // Placement and damage are set before Run, because a pooled bullet may still carry those of
    // its previous shot.
    bullet->GetTransform()->SetPositionAndRotation(muzzle->Position(), muzzle->Rotation());
    bullet->SetDamageData(DamageData(ShotAmount(), _sideType, false));
    bullet->Run();
    GameServices::Current().ShowMuzzleFx(muzzle->Position(), muzzle->Rotation(), 1.0f);
}

// The player's damage equals the weapon upgrade level, so level 3 deals 3; other shooters deal 1.
int UnitModel::ShotAmount() const {
    return IsPlayer() ? GameServices::Current().ParamLevel(GameParamType::WeaponUpgradeLevel) : 1;
}

void UnitModel::Die(bool withReward) {
    // A further hit on a dead body changes nothing: no second death, reward or respawn.
    if (_state == UnitState::Dead) {
        return;
    }
    UnhookContacts();
    // Set before any listener is called, so they already see the unit as not alive, and a nested
    // call to Die stops at the check above.
    _state = UnitState::Dead;
    if (withReward && (_type == UnitType::Enemy || _type == UnitType::EnemyDefender)) {
        DropReward();
    }
    if (_healthVisualComponent) {
        _healthVisualComponent->Hide();
    }
    if (IsPlayer()) {
        if (UnitView* view = View()) {
            view->SetLayerWeight(CARRY_LAYER, 0.0f);
            view->PlayAnimation(UnitAnimationType::Die);
        }
    }
    // UnitDie comes last because its handlers may destroy the unit, taking its view and
    // components. Work that needs those, such as the reward and the death clip, has to stay above.
    _onDie.Invoke(this);
    UnitDie.Invoke(this);
}

// Needs the view for the place of the coin, so it must run before the death events, which may
// release the view.
void UnitModel::DropReward() {
    const UnitView* view = View();
    if (view == nullptr) {
        return;
    }
    // The first registered coin container is the one of the coins lying in the world.
    if (const auto coins = GeneralTools::Model::Models::Get<CoinContainerBase>()) {
        coins->SpawnCoins(1, view->GetTransform()->Position(), false);
    }
}

// Reuses the existing view and components, so it fits a unit that died but was not destroyed.
void UnitModel::Respawn() {
    if (UnitView* view = View()) {
        view->SetLayerWeight(CARRY_LAYER, 1.0f);
    }
    // Death unhooked the detection sphere; a unit that is alive (a level start) is still hooked and is not
    // hooked a second time.
    if (!_hookedListener && HasContactHandlers(_type)) {
        HookContacts();
    }
    // While the contacts were unhooked, leaving an area went unnoticed, so the remembered areas
    // can no longer be relied on.
    if (_regenerationComponent) {
        _regenerationComponent->ClearRegenerationAreas();
    }
    SetState(UnitState::Idle);
    if (_healthComponent) {
        _healthComponent->SetFullHealth();
    }
    if (_healthVisualComponent) {
        _healthVisualComponent->Hide();
    }
}

// Null without a view; CalculateTargetDistance then treats the unit as out of reach for whoever
// targets it.
Engine::Transform* UnitModel::Point() const {
    const UnitView* view = View();
    return view != nullptr ? view->GetTransform() : nullptr;
}

bool UnitModel::TakeDamage(const DamageData& damage) {
    if (_healthComponent) {
        // A fatal hit can end the unit inside this call (its group destroys it on death): keep the unit and
        // its health alive until the call returns.
        const auto self = shared_from_this();
        // Held separately because Destroy resets the unit's own pointer, possibly while
        // ReduceHealth is still running.
        const auto health = _healthComponent;
        health->ReduceHealth(damage.Amount());
    }
    // True does not mean that health was lost: a unit without a health component reports the same.
    return true;
}

}  // namespace Game::Scripts
