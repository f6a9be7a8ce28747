/*
 * Turns standing still in a fishing spot into a catch, driven from two sides. The view's zone
 * events set and clear one flag, and the per-frame update counts down while that flag is set and
 * the player is idle. When the count drops below zero the flag is cleared and the cast schedules
 * two calls on the model: the catch, then the end. The end hides the view and starts the cooldown,
 * whose completion shows the view again with a full count.
 */
#include "game/world/FishingComponent.h"

#include <typeinfo>

#include "framework/tools/Random.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IInteractablePlayer.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

using GeneralTools::Model::InvokeCallback;

namespace {
FishingInteractableObject* FishingViewOf(InteractableObjectModel* model) {
    auto* view = dynamic_cast<FishingInteractableObject*>(model->View());
    // The cast of a null pointer is null too, so a model with no view bound throws just like one
    // with a view of another type.
    if (view == nullptr) {
        throw std::bad_cast();
    }
    return view;
}
}  // namespace

FishingComponent::FishingComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : ResourceComponent(model, data), _pointView(FishingViewOf(model)) {
    _transform = _pointView->GetTransform();
    // Hooked before the model's own handlers, so on entry the spot marks the player in before the
    // player's mining takes the rod.
    if (InteractiveZone* zone = _pointView->GetInteractiveZone()) {
        _zone = zone;
        // Both handlers capture this, so the destructor has to remove them while the zone still
        // exists.
        _enterHandler = zone->OnEnter.Add([this](Engine::Collider* collider) { EnterZone(collider); });
        _exitHandler = zone->OnExit.Add([this](Engine::Collider* collider) { ExitZone(collider); });
    }
    _timeOut = DELAY;
}

FishingComponent::~FishingComponent() {
    if (InteractiveZone* zone = _zone.Get()) {
        zone->OnEnter.Remove(_enterHandler);
        zone->OnExit.Remove(_exitHandler);
    }
}

void FishingComponent::Start() {
    if (BaseInteractableObject* view = Model()->View()) {
        view->Owner()->SetActive(true);
    }
}

void FishingComponent::EnterZone(Engine::Collider* /*collider*/) {
    _playerInZone = true;
}

void FishingComponent::ExitZone(Engine::Collider* /*collider*/) {
    _playerInZone = false;
}

void FishingComponent::Update(float deltaTime) {
    // The base update runs before the early returns, so its per-frame work goes on with nobody in
    // the zone.
    ResourceComponent::Update(deltaTime);
    if (!_playerInZone) {
        return;
    }
    IInteractablePlayer* player = GameServices::Current().InteractablePlayer();
    if (player == nullptr) {
        return;
    }
    if (player->State() == UnitState::Idle) {
        if (Engine::Transform* point = _pointView ? _pointView->FishingPoint() : nullptr) {
            player->LookAt(point->Position(), 0.0f);
        }
        player->SetLayerWeight(FISHING_LAYER, 1.0f);
        _timeOut -= deltaTime;
        // The test is strict: with frames of 0.5 s the count goes 1.5, 1.0, 0.5, 0.0, -0.5, and
        // the cast comes on the fifth frame, not the fourth.
        if (_timeOut < 0.0f) {
            // Cleared before the cast, or the next idle frame would cast again while the count is
            // still below zero.
            _playerInZone = false;
            Execute();
        }
    } else {
        player->SetLayerWeight(FISHING_LAYER, 0.0f);
        // Idle time must be unbroken: after 1.5 s of waiting, one frame in another state brings
        // back the full two seconds.
        _timeOut = DELAY;
    }
}

void FishingComponent::Execute() {
    if (IInteractablePlayer* player = GameServices::Current().InteractablePlayer()) {
        player->PlayAnimation(UnitAnimationType::FishAction);
        player->PlayFishingRodAnimation();
    }
    InteractableObjectModel* model = Model();
    model->StartInvoke(this, InvokeCallback::Bind<&FishingComponent::SpawnResources>(this), CATCH_TIME);
    model->StartInvoke(this, InvokeCallback::Bind<&FishingComponent::End>(this), END_TIME);
}

void FishingComponent::SpawnResources() {
    if (!_pointView) {
        return;
    }
    // The upper bound is exclusive, so the catch is 1, 2 or 3, and the same number feeds the
    // popup, the balance and the spawned items.
    const int caught = GeneralTools::Tools::Random::Range(1, 4);
    ShowPopup(caught);
    AddResources(GameParamType::Fish, caught);
    Engine::Transform* point = _pointView->FishingPoint();
    const glm::vec3 from = point != nullptr ? point->Position() : _pointView->GetTransform()->Position();
    // Qualified because this class's own SpawnResources hides the base one.
    ResourceComponent::SpawnResources(CollectableItemType::Fish, caught, from);
    GameServices::Current().LightHaptic();
}

void FishingComponent::ShowPopup(int amount) {
    const glm::vec3 position = _pointView->GetTransform()->Position() + glm::vec3(0.0f, POPUP_HEIGHT, 0.0f);
    GameServices::Current().ShowResourcePopup(GameParamType::Fish, amount, position);
}

void FishingComponent::End() {
    InteractableObjectModel* model = Model();
    if (BaseInteractableObject* view = model->View()) {
        view->Owner()->SetActive(false);
    }
    // Called by hand so the player gives up the spot without waiting for the zone to report an
    // exit. The handler ignores its collider, so null is fine.
    model->OnInteractiveZoneExit(nullptr);
    if (IInteractablePlayer* player = GameServices::Current().InteractablePlayer()) {
        player->SetLayerWeight(FISHING_LAYER, 0.0f);
    }
    _timeOut = DELAY;
    RestartCooldown();
}

void FishingComponent::CooldownComplete() {
    if (BaseInteractableObject* view = Model()->View()) {
        view->Owner()->SetActive(true);
    }
    _timeOut = DELAY;
}

}  // namespace Game::Scripts
