/*
 * Gives stations their shared behaviour: linking to the clip-event sender, playing body clips,
 * toggling the hit collider and passing damage or healing to the bound model. Scene parts are
 * optional, and each method skips its work when the part or model it needs is absent.
 */
#include "game/presentation/views/points/BasePointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/combat/DamageData.h"
#include "game/core/interfaces/GameServices.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BasePointView)

namespace Game::Scripts {

void BasePointView::StartMe() {
    // The link is made before the base start, so clip events raised during that start already
    // reach this view.
    if (AnimationEventsSender* sender = _animationEventsSender.Get()) {
        sender->AssignListener(this);
    }
    ViewWithModel::StartMe();
}

void BasePointView::Clear() {
    // Unlinks only if this view is still the listener; otherwise it would cut off another one that
    // took over the sender.
    if (AnimationEventsSender* sender = _animationEventsSender.Get(); sender && sender->Listener() == this) {
        sender->AssignListener(nullptr);
    }
    ViewWithModel::Clear();
}

void BasePointView::SpawnBodyEffect() {
    if (Engine::Animation* animation = _animation.Get()) {
        animation->Play("Spawn");
    }
}

void BasePointView::UpgradeBodyEffect() {
    if (Engine::Animation* animation = _animation.Get()) {
        animation->Play("Upgrade");
    }
}

void BasePointView::ShowLevel(int /*level*/) {}

void BasePointView::CompleteBuild() {
    GameServices::Current().LightHaptic();
}

IAttackTarget* BasePointView::AttackTarget() const {
    // The raw pointer carries no ownership, so a caller must not keep it beyond the model's life.
    // Converting it to the target interface needs the full model type, hence the model header.
    return Model().get();
}

void BasePointView::ExecuteEvent(AnimationEventType eventType) {
    if (eventType != AnimationEventType::Confetti) {
        return;
    }
    if (Engine::ParticleSystem* effect = _upgradeEffect.Get()) {
        effect->Play();
    }
}

void BasePointView::EnableHitCollider() {
    if (Engine::Collider* collider = _hitCollider.Get()) {
        collider->SetEnabled(true);
    }
}

void BasePointView::DisableHitCollider() {
    if (Engine::Collider* collider = _hitCollider.Get()) {
        collider->SetEnabled(false);
    }
}

void BasePointView::ApplyDamage() {
    if (auto model = Model()) {
        // The damage is credited to no side.
        model->TakeDamage(DamageData(1, SideType::None, false));
    }
}

void BasePointView::IncreaseHealth() {
    if (auto model = Model()) {
        model->Heal(1);
    }
}

}  // namespace Game::Scripts
