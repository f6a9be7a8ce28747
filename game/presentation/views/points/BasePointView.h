#pragma once

#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/model/ViewWithModel.h"
#include "game/core/enums/PointType.h"
#include "game/presentation/views/AnimationEventsSender.h"
#include "game/presentation/views/IAnimationEventsListener.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/presentation/views/PointPurchaseInfo.h"

namespace Game::Scripts {

class BasePointModel;
class IAttackTarget;

// A station standing in the map: its type and id (the key of its point model, kept across regions), the
// scene parts its model and components drive (body, pads, health-bar anchor, hit collider, damage states,
// effects) and its build and upgrade effects. It acts on its own only to forward its clip events.
class BasePointView : public GeneralTools::Model::ViewWithModel<BasePointModel>,
                      public IAnimationEventsListener {
public:
    // Becomes the listener of its clip events, then starts as any view.
    void StartMe() override;
    // Stops the listener link; a parked view hears no clip of its old body.
    void Clear() override;

    // The "Spawn" clip, when the station has an animation.
    virtual void SpawnBodyEffect();
    // The "Upgrade" clip, when the station has an animation.
    virtual void UpgradeBodyEffect();
    // Nothing for most stations; the barracks shows its slots.
    virtual void ShowLevel(int level);
    // A light haptic pulse (none while vibration is off).
    virtual void CompleteBuild();
    // Confetti plays the upgrade effect; every other clip event is ignored.
    void ExecuteEvent(AnimationEventType eventType) override;
    // The bound station as a bullet's target; null while unbound.
    IAttackTarget* AttackTarget() const;

    void EnableHitCollider();
    void DisableHitCollider();
    // Developer helpers: one point of damage, one point of health.
    void ApplyDamage();
    void IncreaseHealth();

    PointType Type() const { return _type; }
    int ID() const { return _id; }
    Engine::Transform* HealthBarPoint() const { return _healthBarPoint.Get(); }
    bool Tutorial() const { return _tutorial; }
    int TutorialID() const { return _tutorialID; }
    Engine::SceneObject* Body() const { return _body.Get(); }
    InteractiveView* Interactive() const { return _interactive.Get(); }
    PointPurchaseInfo* PurchaseZone() const { return _purchaseZone.Get(); }
    Engine::Transform* StoragePoint() const { return _storagePoint.Get(); }
    bool Builded() const { return _builded; }
    bool OverridePrice() const { return _overridePrice; }
    int Price() const { return _price; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& VisualStates() const { return _visualStates; }
    Engine::Collider* HitCollider() const { return _hitCollider.Get(); }
    Engine::ParticleSystem* UpgradeEffect() const { return _upgradeEffect.Get(); }

    // Stack grid of the stations that keep a stock.
    int RLCows = 2;
    int RLRows = 2;
    glm::vec3 RLOffset{0.0f, 0.09f, 0.15f};

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_type", &BasePointView::_type),
                          Engine::Field("_id", &BasePointView::_id),
                          Engine::Field("_healthBarPoint", &BasePointView::_healthBarPoint),
                          Engine::Field("_tutorial", &BasePointView::_tutorial),
                          Engine::Field("_tutorialID", &BasePointView::_tutorialID),
                          Engine::Field("_animationEventsSender", &BasePointView::_animationEventsSender),
                          Engine::Field("_upgradeEffect", &BasePointView::_upgradeEffect),
                          Engine::Field("_animation", &BasePointView::_animation),
                          Engine::Field("_body", &BasePointView::_body),
                          Engine::Field("_interactive", &BasePointView::_interactive),
                          Engine::Field("_purchaseZone", &BasePointView::_purchaseZone),
                          Engine::Field("_storagePoint", &BasePointView::_storagePoint),
                          Engine::Field("_builded", &BasePointView::_builded),
                          Engine::Field("_overridePrice", &BasePointView::_overridePrice),
                          Engine::Field("_price", &BasePointView::_price),
                          Engine::Field("_enableLayout", &BasePointView::_enableLayout),
                          Engine::Field("_visualStates", &BasePointView::_visualStates),
                          Engine::Field("_hitCollider", &BasePointView::_hitCollider),
                          FRONTIER_FIELD(BasePointView, RLCows),
                          FRONTIER_FIELD(BasePointView, RLRows),
                          FRONTIER_FIELD(BasePointView, RLOffset)};
    }

protected:
    PointType _type = PointType::None;
    int _id = 0;
    Engine::Ref<Engine::Transform> _healthBarPoint;
    bool _tutorial = false;
    int _tutorialID = 0;
    Engine::Ref<AnimationEventsSender> _animationEventsSender;
    Engine::Ref<Engine::ParticleSystem> _upgradeEffect;
    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::SceneObject> _body;
    Engine::Ref<InteractiveView> _interactive;
    Engine::Ref<PointPurchaseInfo> _purchaseZone;
    Engine::Ref<Engine::Transform> _storagePoint;
    bool _builded = false;
    bool _overridePrice = false;
    int _price = 0;
    bool _enableLayout = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _visualStates;
    Engine::Ref<Engine::Collider> _hitCollider;
};

}  // namespace Game::Scripts
