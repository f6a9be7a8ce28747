/*
 * Connects a character's model to its scene components. Init gathers the animator, body, agent and
 * parts, and the model's requests then pass through these references. Most requests quietly do
 * nothing when the component is absent, so one class can serve templates with different parts.
 * Contacts travel the other way, from the physics callbacks to the model and then to the view's
 * listeners.
 */
#include "game/presentation/views/UnitView.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "framework/tools/Random.h"
#include "game/core/interfaces/IUnitViewComponent.h"
#include "game/presentation/views/AnimationEventsSender.h"
#include "game/presentation/views/CollisionListener.h"
#include "game/presentation/views/PlayerArrow.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

namespace {

// Animator parameter names of the art contract, hashed once.
const int ANIMATION_SPEED = Engine::Animator::StringToHash("Speed");

// Animator layer whose weight HasStuff sets, blending the carrying pose in or out.
constexpr int CARRY_LAYER = 1;

// The animator state a request plays; empty where a character plays nothing.
std::string_view StateName(UnitAnimationType type) {
    switch (type) {
        case UnitAnimationType::FishIdle:
            return "idle_fishing";
        case UnitAnimationType::FishAction:
            return "fishing";
        case UnitAnimationType::Cooking:
            return "cooking";
        case UnitAnimationType::Eating:
            return "eat";
        case UnitAnimationType::SitDown:
            return "sit_down";
        case UnitAnimationType::IdleSit:
            return "idle_sit";
        case UnitAnimationType::GetUp:
            return "get_up";
        case UnitAnimationType::Attack:
            return "attack";
        case UnitAnimationType::Die:
            return "die";
        default:
            return {};
    }
}

}  // namespace

void UnitView::Init() {
    // Customers take their animator from the chosen skin, because a search over the whole view
    // could find one belonging to another skin. Other kinds search all their children.
    if (Type == UnitType::AICustomer) {
        TakeSkin();
    } else {
        _animationController = GetComponentInChildren<Engine::Animator>();
        if (auto* arrow = _playerArrow.Get()) {
            arrow->Hide();
        }
    }
    _physicsBody = GetComponent<Engine::Rigidbody>();
    _navigationAgent = GetComponent<Engine::NavMeshAgent>();
    // Gathered afresh on each Init, replacing the earlier list of raw pointers.
    _unitViewComponents = GetComponentsInChildren<IUnitViewComponent>();
    // Runs last, so the base Init starts with the component references already filled.
    ViewWithModel::Init();
}

void UnitView::TakeSkin() {
    // A view that already has a skin skips the draw, so reuse from the pool never activates a
    // second one over it.
    if (!_selectedSkin && !_unitSkins.empty()) {
        // The index is valid only if the integer Range excludes its upper bound: with three skins
        // it must give 0 to 2.
        const int index = GeneralTools::Tools::Random::Range(0, static_cast<int>(_unitSkins.size()));
        _selectedSkin = _unitSkins[static_cast<size_t>(index)];
        if (auto* skin = _selectedSkin.Get()) {
            skin->SetActive(true);
        }
    }
    // Done on every Init, even when the skin was chosen earlier. The sender found here replaces
    // the one set through the template's fields.
    if (auto* skin = _selectedSkin.Get()) {
        _animationEventsSender = skin->GetComponentInChildren<AnimationEventsSender>();
        _animationController = skin->GetComponentInChildren<Engine::Animator>();
    }
}

// Searches in gathering order, so when two parts share a kind the later one is never returned.
IUnitViewComponent* UnitView::FindViewComponent(UnitComponentType type) const {
    for (IUnitViewComponent* part : _unitViewComponents) {
        if (part->Type() == type) {
            return part;
        }
    }
    return nullptr;
}

void UnitView::UpdateMe(float deltaTime) {
    // Only the player's arrow is advanced; other kinds go straight to the base update.
    if (Type == UnitType::Player) {
        if (auto* arrow = _playerArrow.Get()) {
            arrow->UpdateMe(deltaTime);
        }
    }
    ViewWithModel::UpdateMe(deltaTime);
}

void UnitView::PlayAnimation(UnitAnimationType animationType) {
    Engine::Animator* animator = _animationController.Get();
    const std::string_view state = StateName(animationType);
    if (animator == nullptr || state.empty()) {
        return;
    }
    // The explicit start time 0 lets a new attack begin from its first frame even if the previous
    // one is still playing.
    if (animationType == UnitAnimationType::Attack || animationType == UnitAnimationType::Die) {
        // Restarted from its beginning on the layer that holds the state.
        animator->Play(state, -1, 0.0f);
    } else {
        animator->Play(state);
    }
}

// Handles only Shoot; every other value of this enum is ignored.
void UnitView::PlayAnimation(AnimationType type) {
    if (type != AnimationType::Shoot) {
        return;
    }
    if (auto* animator = _animationController.Get()) {
        animator->Play("Shoot");
    }
}

void UnitView::SetAnimatorFloat(AnimationFloat animationFloat, float value) {
    switch (animationFloat) {
        case AnimationFloat::MoveSpeed:
            if (auto* animator = _animationController.Get()) {
                animator->SetFloat(ANIMATION_SPEED, value);
            }
            break;
        // Not an animator parameter: the value becomes a layer weight, so 0 removes the carrying
        // layer's influence and 1 applies it fully.
        case AnimationFloat::HasStuff:
            SetLayerWeight(CARRY_LAYER, value);
            break;
        default:
            break;
    }
}

void UnitView::SetLayerWeight(int id, float weight) {
    if (auto* animator = _animationController.Get()) {
        animator->SetLayerWeight(id, weight);
    }
}

float UnitView::GetLayerWeight(int id) const {
    const auto* animator = _animationController.Get();
    // A view without an animator reports 0, the same as a layer that is fully faded out.
    return animator != nullptr ? animator->GetLayerWeight(id) : 0.0f;
}

void UnitView::SetVelocity(const glm::vec3& velocity) {
    if (auto* body = _physicsBody.Get()) {
        body->SetVelocity(velocity);
    }
}

void UnitView::SetPosition(const glm::vec3& position) {
    // Relative to the parent transform, so this equals a world position only under a parent with
    // no offset, rotation or scale.
    GetTransform()->SetLocalPosition(position);
}

void UnitView::SetRotation(const glm::quat& rotation) {
    GetTransform()->SetLocalRotation(rotation);
}

IAttackTarget* UnitView::AttackTarget() const {
    // The raw pointer does not keep the model alive; callers that hold on to a target should use
    // DamageableTarget.
    return Model().get();
}

std::shared_ptr<IAttackTarget> UnitView::DamageableTarget() const {
    auto model = Model();
    // The model is tested first because Health is read through it. A model without health gives
    // null here, though AttackTarget still returns it.
    if (!model || model->Health() == nullptr) {
        return nullptr;
    }
    return model;
}

void UnitView::OnTriggerEnter(Engine::Collider& other) {
    // The local shared pointer keeps the model alive through the call, even if handling the
    // contact unbinds it from the view.
    if (auto model = Model()) {
        model->OnContactEnter(other);
    }
    // Raised even without a model, so listeners on the view still hear contacts.
    OnEnter.Invoke(other);
}

void UnitView::OnTriggerExit(Engine::Collider& other) {
    if (auto model = Model()) {
        model->OnContactExit(other);
    }
    OnExit.Invoke(other);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UnitView)
