/*
 * Produces items on a repeating delay and lays them out on a grid for carriers. Each completed
 * delay starts the fishing clip and schedules SpawnObject, which takes an item from the pool and
 * throws it to the out point; on landing it joins _items. _inFlight covers a catch from the clip
 * to the landing, _pendingSpawns only the wait before SpawnObject, and _flying only the jump. The
 * three must change together, because IsFull and End depend on them.
 */
#include "game/world/restaurant/FishermanComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/restaurant/FishermanPointView.h"
#include "game/presentation/views/restaurant/StackItems.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {

constexpr int PRE_CREATED_ITEMS = 20;
constexpr float JUMP_POWER = 1.5f;
constexpr float JUMP_SECONDS = 0.5f;
constexpr float UPRIGHT_SECONDS = 0.4f;

}  // namespace

std::shared_ptr<FishermanComponent> FishermanComponent::Create(BasePointModel& point) {
    auto* view = dynamic_cast<FishermanPointView*>(point.View());
    if (view == nullptr) {
        Engine::Log::Error("Can`t find FishermanPointView of the fisherman {0}", point.ID());
        return nullptr;
    }
    return std::make_shared<FishermanComponent>(&point, view);
}

FishermanComponent::FishermanComponent(BasePointModel* model, FishermanPointView* view)
    : StationStorage(model),
      _pointView(view),
      _spawnDelayParam(model->GetParam(GameParamType::SpawnDelay, 1.0f, true)),
      _outResourceType(view->ResourceType()),
      _resourceLayout(view->RLCows, view->RLRows) {
    RegisterOn(view);
    _spawnDelay = std::make_shared<GameProgress>(GameParamType::SpawnDelay, _spawnDelayParam->Value(), true);
    // The token is checked first because the shared progress could outlive this component.
    _spawnDelay->CompletedEvent.Add([alive = AliveToken(), this] {
        if (!alive.expired()) {
            TrySpawnCollectableObject();
        }
    });
    _resourceLayout.SetOffset(view->RLOffset);
    StackItems::Spawn(_outResourceType, PRE_CREATED_ITEMS);
    // The progress was given the delay's value at construction, so a level-up has to pass the new
    // value on.
    _levelUpHook = model->LevelUp.Add([this] { _spawnDelay->SetTargetValue(_spawnDelayParam->Value()); });
    if (model->Builded()) {
        OnBuilded();
    } else {
        // An unbuilt station must not fish, so the delay rests until OnBuilded plays it.
        _spawnDelay->Pause();
        _builtHook = model->OnBuilded.Add([this](BasePointModel*) { OnBuilded(); });
        _builtHooked = true;
        _priceStep.Arm(*model);
    }
}

void FishermanComponent::OnBuilded() {
    if (FishermanPointView* view = _pointView.Get()) {
        if (BasePointView* cook = view->AssignCook()) {
            cook->Owner()->SetActive(true);
        }
    }
    _spawnDelay->Play();
    // A station built from the start comes here straight from the constructor with no hook to
    // remove.
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    _priceStep.Disarm();
    PriceStep<Tag>::Built();
}

bool FishermanComponent::IsFull() const {
    // With a Capacity of 5, 3 items laid out and 2 on their way already make it full, so catches
    // cannot overshoot the grid's share.
    return static_cast<int>(_items.size()) + _inFlight >= Capacity();
}

void FishermanComponent::Update(float deltaTime) {
    if (!_spawnDelay->IsPaused()) {
        _spawnDelay->Change(deltaTime, true);
    }
}

void FishermanComponent::TrySpawnCollectableObject() {
    if (IsFull()) {
        // The count restarts but is not paused, so a full station keeps checking for room.
        _spawnDelay->SetValue(0.0f, false);
        return;
    }
    if (FishermanPointView* view = _pointView.Get()) {
        view->PlayAnimation(UnitAnimationType::FishAction);
    }
    // The place is reserved now, not when the item appears; otherwise another completion within
    // SPAWN_DELAY could overfill the station.
    ++_inFlight;
    ++_pendingSpawns;
    Model()->StartInvoke(
        this, GeneralTools::Model::InvokeCallback::Bind<&FishermanComponent::SpawnObject>(this), SPAWN_DELAY);
}

void FishermanComponent::SpawnObject() {
    --_pendingSpawns;
    FishermanPointView* view = _pointView.Get();
    ICollectableItem* item =
        view != nullptr ? StackItems::Pop(_outResourceType, GameServices::Current().ResourceRoot()) : nullptr;
    if (item == nullptr) {
        // No item came, so the place reserved by TrySpawnCollectableObject is given back. Past
        // this check the view is not null either, as an item is popped only with a view.
        --_inFlight;
        return;
    }
    Engine::Transform* transform = item->GetTransform();
    TrackSpawned(item);
    _flying.push_back(item);
    transform->SetPosition(view->SpawnPoint() != nullptr ? view->SpawnPoint()->Position()
                                                         : view->GetTransform()->Position());
    transform->SetRotation(Engine::QuaternionFromEuler(glm::vec3(0.0f, 0.0f, -90.0f)));
    const glm::vec3 out = view->OutPoint() != nullptr ? view->OutPoint()->Position() : transform->Position();
    // The turn and the jump run side by side; the turn takes 0.4 s and the jump 0.5 s, so the item
    // is upright before it lands.
    Engine::Tweens::Rotate(transform, glm::vec3(0.0f), UPRIGHT_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(transform);
    Engine::Tweens::Jump(transform, out, JUMP_POWER, 1, JUMP_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(transform)
        .OnComplete([this, item, transform] {
            std::erase(_flying, item);
            --_inFlight;
            transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            // The grid place is taken on landing, so places follow the order of arrival.
            transform->SetPosition(transform->Position() + _resourceLayout.AddItem());
            _items.push_back(item);
        });
}

void FishermanComponent::RemoveItem(ICollectableItem* item) {
    _items.remove(item);
    _spawnDelay->Play();
    _resourceLayout.GetItem();
}

void FishermanComponent::End() {
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    Model()->LevelUp.Remove(_levelUpHook);
    _priceStep.Disarm();
    const auto spawn = GeneralTools::Model::InvokeCallback::Bind<&FishermanComponent::SpawnObject>(this);
    // Every scheduled spawn needs its own cancel: with two pending, the loop runs twice and leaves
    // the counter at 0.
    for (; _pendingSpawns > 0; --_pendingSpawns) {
        Model()->CancelInvoke(this, spawn);
    }
    // What is on its way or laid out goes back to the pool with the station's work.
    ParkOwnItems(_flying);
    _flying.clear();
    // This also drops the places reserved by the spawns cancelled above, which never reached
    // _flying.
    _inFlight = 0;
    PriceStep<Tag>::Reset();
    StationStorage::End();
}

}  // namespace Game::Scripts
