#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/events/Event.h"
#include "framework/model/ViewWithModel.h"
#include "game/core/enums/TargetType.h"
#include "game/core/enums/UnitAnimationType.h"
#include "game/core/enums/UnitComponentType.h"
#include "game/core/enums/UnitType.h"
#include "game/presentation/views/AnimationEventsSender.h"
#include "game/presentation/views/AnimationFloat.h"
#include "game/presentation/views/AnimationType.h"
#include "game/presentation/views/CollisionListener.h"
#include "game/presentation/views/PlayerArrow.h"

namespace Game::Scripts {

class IAttackTarget;
class IUnitViewComponent;
class UnitModel;

// The pooled scene view of a character of any kind. It is passive: its unit model drives it (animation
// states and values, layer weights, velocity, placement) and reads the parts its template carries (tools,
// health-bar anchor, stack parent, navigation agent, detection sphere, bullet point). Trigger contacts go
// to the bound model first, then to the view's own OnEnter/OnExit.
class UnitView : public GeneralTools::Model::ViewWithModel<UnitModel> {
public:
    GeneralTools::Event<Engine::Collider&> OnEnter;
    GeneralTools::Event<Engine::Collider&> OnExit;

    // The kind of character the template serves; the unit groups pick templates by it.
    UnitType Type = UnitType::Player;

    // Takes the animator and the sender (from the chosen skin for customers), the rigid body, the navigation
    // agent and the view parts, then runs the base view's Init. Runs every time the view leaves the pool.
    void Init() override;
    void UpdateMe(float deltaTime) override;

    // The unit behind this view as an attack target; null while it has none.
    IAttackTarget* AttackTarget() const;
    // The bound character as a target that takes damage (it has health), shared so that a turret can
    // hold it weakly; null without a model or health.
    std::shared_ptr<IAttackTarget> DamageableTarget() const;

    TargetType PriorityTarget() const { return _priorityTarget; }
    void SetPriorityTarget(TargetType target) { _priorityTarget = target; }
    Engine::Transform* CollectPoint() const { return _collectPoint.Get(); }
    PlayerArrow* GetPlayerArrow() const { return _playerArrow.Get(); }
    std::uint32_t AttackDetectLayers() const { return _attackDetectLayers; }
    Engine::Transform* BulletPoint() const { return _bulletPoint.Get(); }
    CollisionListener* GetCollisionListener() const { return _collisionListener.Get(); }
    AnimationEventsSender* GetAnimationEventsSender() const { return _animationEventsSender.Get(); }
    Engine::Animator* AnimationController() const { return _animationController.Get(); }
    Engine::Rigidbody* PhysicsBody() const { return _physicsBody.Get(); }
    Engine::NavMeshAgent* NavigationAgent() const { return _navigationAgent.Get(); }
    Engine::SceneObject* SelectedSkin() const { return _selectedSkin.Get(); }
    const std::vector<IUnitViewComponent*>& UnitViewComponents() const { return _unitViewComponents; }
    // The first part whose kind has this number, or null.
    IUnitViewComponent* FindViewComponent(UnitComponentType type) const;

    void PlayAnimation(UnitAnimationType animationType);
    void PlayAnimation(AnimationType type);
    void SetAnimatorFloat(AnimationFloat animationFloat, float value);
    void SetLayerWeight(int id, float weight);
    float GetLayerWeight(int id) const;
    void SetVelocity(const glm::vec3& velocity);
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("Type", &UnitView::Type),
                          Engine::Field("_priorityTarget", &UnitView::_priorityTarget),
                          Engine::Field("_collectPoint", &UnitView::_collectPoint),
                          Engine::Field("_playerArrow", &UnitView::_playerArrow),
                          Engine::Field("_unitSkins", &UnitView::_unitSkins),
                          Engine::Field("_attackDetectLayers", &UnitView::_attackDetectLayers),
                          Engine::Field("_bulletPoint", &UnitView::_bulletPoint),
                          Engine::Field("_collisionListener", &UnitView::_collisionListener),
                          Engine::Field("AnimationEventsSender", &UnitView::_animationEventsSender)};
    }

private:
    void TakeSkin();

    TargetType _priorityTarget = TargetType::None;
    Engine::Ref<Engine::Transform> _collectPoint;
    Engine::Ref<PlayerArrow> _playerArrow;
    std::vector<Engine::Ref<Engine::SceneObject>> _unitSkins;
    std::uint32_t _attackDetectLayers = 0;
    Engine::Ref<Engine::Transform> _bulletPoint;
    Engine::Ref<CollisionListener> _collisionListener;
    std::vector<IUnitViewComponent*> _unitViewComponents;
    Engine::Ref<AnimationEventsSender> _animationEventsSender;
    Engine::Ref<Engine::Animator> _animationController;
    // Chosen once, at the first Init of a customer view, and kept while the view is pooled.
    Engine::Ref<Engine::SceneObject> _selectedSkin;
    Engine::Ref<Engine::Rigidbody> _physicsBody;
    Engine::Ref<Engine::NavMeshAgent> _navigationAgent;
};

}  // namespace Game::Scripts
