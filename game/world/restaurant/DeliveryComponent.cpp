/*
 * Runs a supplier as a cycle of four states: Start, Progress, Finish and Wait. Delayed invokes
 * move it from Start to Progress and from Finish to Wait, a full station leads to Finish, and
 * RemoveItem begins a new run once stock is low. Update advances the spawn delay, and each
 * completion tries to unload one item. An item is held in _flying during its jump and in _items
 * after landing.
 */
#include "game/world/restaurant/DeliveryComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/restaurant/DeliveryPointView.h"
#include "game/presentation/views/restaurant/StackItems.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {

constexpr int PRE_CREATED_ITEMS = 10;
constexpr float JUMP_POWER = 0.4f;

using GeneralTools::Model::InvokeCallback;

}  // namespace

std::shared_ptr<DeliveryComponent> DeliveryComponent::Create(BasePointModel& point) {
    // The cast also gives null when the station has no view, so both cases end in the logged
    // error.
    auto* view = dynamic_cast<DeliveryPointView*>(point.View());
    if (view == nullptr) {
        Engine::Log::Error("Can`t find DeliveryPointView of the delivery {0}", point.ID());
        return nullptr;
    }
    return std::make_shared<DeliveryComponent>(&point, view);
}

DeliveryComponent::DeliveryComponent(BasePointModel* model, DeliveryPointView* view)
    : StationStorage(model),
      _pointView(view),
      _spawnDelayParam(model->GetParam(GameParamType::SpawnDelay, 1.0f, true)) {
    RegisterOn(view);
    _spawnDelay = std::make_shared<GameProgress>(GameParamType::SpawnDelay, _spawnDelayParam->Value(), true);
    // The progress is shared and could outlive this component, so the handler checks the token
    // before it touches any member.
    _spawnDelay->CompletedEvent.Add([alive = AliveToken(), this] {
        if (!alive.expired()) {
            TrySpawnCollectableObject();
        }
    });
    StackItems::Spawn(view->ResourceType(), PRE_CREATED_ITEMS);
    // Nothing is unloaded until the Progress state calls Play, even if the station is already
    // built.
    _spawnDelay->Pause();
    if (model->Builded()) {
        OnBuilded();
    } else {
        // The hook is needed for one call only: OnBuilded removes it, and _builtHooked keeps End
        // from removing it a second time.
        _builtHook = model->OnBuilded.Add([this](BasePointModel*) { OnBuilded(); });
        _builtHooked = true;
    }
}

void DeliveryComponent::OnBuilded() {
    DeliveryPointView* view = _pointView.Get();
    if (view != nullptr && view->AssignCook() != nullptr) {
        view->AssignCook()->Owner()->SetActive(true);
    }
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    SetState(DeliveryState::Start);
    if (view != nullptr) {
        _resourceLayout = std::make_unique<ResourceLayoutGrid>(view->RLCows, view->RLRows);
        _resourceLayout->SetOffset(view->RLOffset);
    }
}

bool DeliveryComponent::IsFull() const {
    // Items in the air reserve their places: with a Capacity of 10, 7 laid out and 3 flying count
    // as full.
    return static_cast<int>(_items.size() + _flying.size()) >= Capacity();
}

void DeliveryComponent::SetState(DeliveryState state) {
    // Repeated removals during Start stop here, so they neither replay the arrival nor schedule a
    // second ToProgress.
    if (_currentState == state) {
        return;
    }
    _currentState = state;
    DeliveryPointView* view = _pointView.Get();
    switch (state) {
        case DeliveryState::Start:
            if (view != nullptr) {
                view->PlayAnimation(UnitAnimationType::DeliveryIn);
            }
            // A run that starts while the van is leaving is not cut short by the leave.
            Model()->CancelInvoke(this, InvokeCallback::Bind<&DeliveryComponent::ToWait>(this));
            Model()->StartInvoke(this, InvokeCallback::Bind<&DeliveryComponent::ToProgress>(this),
                                 ARRIVE_SECONDS);
            break;
        case DeliveryState::Progress:
            _spawnDelay->Play();
            break;
        case DeliveryState::Finish:
            if (view != nullptr) {
                view->PlayAnimation(UnitAnimationType::DeliveryOut);
            }
            // Start does not pause a running delay, so a run restarted from Progress can fill up
            // while ToProgress is still pending. Left in place, that call would put the leaving
            // van back into Progress.
            Model()->CancelInvoke(this, InvokeCallback::Bind<&DeliveryComponent::ToProgress>(this));
            Model()->StartInvoke(this, InvokeCallback::Bind<&DeliveryComponent::ToWait>(this), LEAVE_SECONDS);
            break;
        case DeliveryState::Wait:
            break;
    }
}

void DeliveryComponent::Update(float deltaTime) {
    if (_currentState != DeliveryState::Wait && !_spawnDelay->IsPaused()) {
        _spawnDelay->Change(deltaTime, true);
    }
}

void DeliveryComponent::TrySpawnCollectableObject() {
    // Fullness is tested only when a delay completes. With a Capacity of 5 and nobody taking
    // items, five completions unload and the sixth sends the van away.
    if (IsFull()) {
        SetState(DeliveryState::Finish);
        _spawnDelay->Pause();
        return;
    }
    DeliveryPointView* view = _pointView.Get();
    ICollectableItem* item =
        view != nullptr ? StackItems::Pop(view->ResourceType(), GameServices::Current().ResourceRoot())
                        : nullptr;
    // Without a view or a pooled item this turn is skipped; the state and the delay stay as they
    // are.
    if (item == nullptr) {
        return;
    }
    TrackSpawned(item);
    _flying.push_back(item);
    Engine::Transform* transform = item->GetTransform();
    transform->SetPosition(view->SpawnPoint() != nullptr ? view->SpawnPoint()->Position()
                                                         : view->GetTransform()->Position());
    // Without an out point the item jumps on the spot, since its target is the position it was
    // just given.
    const glm::vec3 out = view->OutPoint() != nullptr ? view->OutPoint()->Position() : transform->Position();
    Engine::Tweens::Jump(transform, out, JUMP_POWER, 1, _spawnDelayParam->Value())
        .SetEase(Engine::Ease::Linear)
        .SetTarget(transform)
        .OnComplete([this, item, transform] {
            // The item moves from _flying to _items in one callback, so IsFull counts it once
            // before and once after landing.
            std::erase(_flying, item);
            const glm::vec3 offset = _resourceLayout ? _resourceLayout->AddItem() : glm::vec3(0.0f);
            transform->SetPosition(transform->Position() + offset);
            _items.push_back(item);
        });
    GameServices::Current().PlaySound(GameSoundType::TransitionOut, 1.0f, 1.0f);
}

void DeliveryComponent::RemoveItem(ICollectableItem* item) {
    _items.remove(item);
    if (_resourceLayout) {
        _resourceLayout->GetItem();
    }
    // Only landed items count here, unlike in IsFull. With a Capacity of 8 the limit is 2.4, so 3
    // items left start nothing and 2 start a run.
    if (static_cast<float>(_items.size()) < RESTOCK_SHARE * static_cast<float>(Capacity())) {
        SetState(DeliveryState::Start);
    }
}

void DeliveryComponent::End() {
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    // At most one of each is pending: every state entry replaces the other's.
    Model()->CancelInvoke(this, InvokeCallback::Bind<&DeliveryComponent::ToProgress>(this));
    Model()->CancelInvoke(this, InvokeCallback::Bind<&DeliveryComponent::ToWait>(this));
    // Items still in the air are not in _items, so they are parked separately before the base
    // class ends.
    ParkOwnItems(_flying);
    _flying.clear();
    StationStorage::End();
}

}  // namespace Game::Scripts
