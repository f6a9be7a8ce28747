/*
 * Moves items between the unit's own storage and the station it stands at. Entering a station's
 * collider starts one routine, CollectFrom for an Out station or PutIn for an In station, which
 * handles one item at a time until the unit leaves or the station stops serving that storage.
 * _tempExternalStorage marks the running exchange and blocks a second one, and _exchange cancels
 * it. Each transfer takes the item out of one storage, reparents and animates it, then adds it to
 * the other.
 */
#include "game/units/restaurant/CollectComponent.h"

#include <algorithm>
#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/GameLayers.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IStorage.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/UnitCollectComponentView.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

namespace {

constexpr int CARRY_LAYER = 1;
constexpr float TAKE_JUMP_POWER = 0.5f;
constexpr float PUT_JUMP_POWER = 0.3f;

bool OnStorageLayer(const Engine::Collider& collider) {
    return collider.Owner() != nullptr && collider.Owner()->Layer() == GameLayers::STORAGE_LAYER;
}

// Gives null at each missing link: no object, no storage view on it, or a view without a storage.
IStorage* StorageOf(const Engine::SceneObject* object) {
    const IStorageView* view = object != nullptr ? object->GetComponent<IStorageView>() : nullptr;
    return view != nullptr ? view->Storage() : nullptr;
}

// The item to put in: the topmost of the first required kind the stack holds, or the top item when the
// station takes anything.
ICollectableItem* ItemFor(IStorage& station, IStorage& own) {
    auto& items = own.Items();
    const auto& required = station.RequireItemTypes();
    if (required.empty()) {
        return items.empty() ? nullptr : items.back();
    }
    // The station's order of kinds comes before the stack's order. If it requires A then B and the
    // stack is A, B from bottom to top, A is taken although B lies on top.
    for (const CollectableItemType type : required) {
        const auto found = std::find_if(items.rbegin(), items.rend(), [type](const ICollectableItem* item) {
            return item->Type() == type;
        });
        if (found != items.rend()) {
            return *found;
        }
    }
    return nullptr;
}

}  // namespace

CollectComponent::CollectComponent(UnitModel* model, IStorage* internalStorage) : BaseComponentOf(model) {
    const bool player = model->IsPlayer();
    // Taking from Out stations depends on this flag, so other units wait there without collecting.
    // PutIn does not check it, so any unit with items can deliver.
    _autoCollect = player;
    _feel = player;
    Init(internalStorage);
}

void CollectComponent::Init(IStorage* internalStorage) {
    _internalStorage = internalStorage;
    if (const GameBalance* balance = GameBalance::Instance()) {
        _collectConfig = balance->CollectConfig;
    }
    UnitView* view = Model()->View();
    auto* part = view != nullptr ? dynamic_cast<UnitCollectComponentView*>(
                                       view->FindViewComponent(UnitComponentType::CollectComponent))
                                 : nullptr;
    if (part == nullptr) {
        return;
    }
    _collectComponentView = Engine::Ref<UnitCollectComponentView>(part);
    // The returned handles are kept because End needs them to remove exactly these two listeners,
    // whose lambdas capture this.
    _enterHook = part->OnStorageEnter.Add([this](Engine::Collider& collider) { OnStorageEnter(collider); });
    _exitHook = part->OnStorageExit.Add([this](Engine::Collider& collider) { OnStorageExit(collider); });
}

void CollectComponent::StopCollect() {
    // Clearing the pointer lets the next station's enter event start a new exchange.
    _tempExternalStorage = nullptr;
    _exchange.Cancel();
}

void CollectComponent::End() {
    if (UnitCollectComponentView* part = _collectComponentView.Get()) {
        part->OnStorageEnter.Remove(_enterHook);
        part->OnStorageExit.Remove(_exitHook);
    }
    _collectComponentView.Reset();
    StopCollect();
    BaseComponentOf::End();
}

void CollectComponent::OnStorageEnter(Engine::Collider& collider) {
    // A station entered during a running exchange is ignored, so at most one routine works on the
    // unit's stack.
    if (!OnStorageLayer(collider) || _tempExternalStorage != nullptr || _internalStorage == nullptr) {
        return;
    }
    IStorage* station = StorageOf(collider.Owner());
    if (station == nullptr || _internalStorage->BlockStorage()) {
        return;
    }
    const StorageType type = station->Type();
    if (type != StorageType::Out && type != StorageType::In) {
        return;
    }
    _tempExternalStorage = station;
    // A fresh source is needed for each exchange, since StopCollect cancels the old one and a
    // routine started on its token would be cancelled too.
    _exchange = Engine::CancelSource();
    // A reference rather than a raw pointer goes into the routine, so it can notice when the
    // station's object is gone.
    Engine::Ref<Engine::SceneObject> stationObject(collider.Owner());
    if (type == StorageType::Out) {
        Engine::Routines::Start(CollectFrom(station, stationObject), _exchange.Token());
    } else {
        Engine::Routines::Start(PutIn(station, stationObject), _exchange.Token());
    }
}

void CollectComponent::OnStorageExit(Engine::Collider& collider) {
    if (OnStorageLayer(collider) && _tempExternalStorage != nullptr) {
        StopCollect();
    }
}

bool CollectComponent::StationServes(const Engine::Ref<Engine::SceneObject>& station,
                                     const IStorage* storage) {
    // The storage pointer is only compared, not read through, so the question can be asked before
    // each use of it. The answer turns false when the object is gone or its view now gives another
    // storage.
    return StorageOf(station.Get()) == storage;
}

Engine::Task CollectComponent::CollectFrom(IStorage* externalStorage,
                                           Engine::Ref<Engine::SceneObject> station) {
    while (StationServes(station, externalStorage)) {
        // A blocked station hands nothing out, as a blocked one takes nothing in.
        if (!_autoCollect || _internalStorage->IsFull() || externalStorage->IsEmpty() ||
            externalStorage->BlockStorage()) {
            // Waiting a frame and trying again lets the exchange resume by itself once there is
            // room, new items arrive or the block is lifted.
            co_await Engine::WaitFrame();
            continue;
        }
        // The check above ruled out an empty station, so back() has an item to return: the last
        // one added is taken first.
        ICollectableItem* item = externalStorage->Items().back();
        item->OnPickUp();
        externalStorage->RemoveItem(item);
        Engine::Transform* transform = item->GetTransform();
        transform->SetParent(_internalStorage->ParentTransform(), true);
        // The position is asked for before AddItem, while the item is not yet in the unit's
        // storage.
        const glm::vec3 target = _internalStorage->NextItemPosition(*item);
        item->SetFuturePosition(target);
        // The jump runs in the new parent's space, so the item keeps up with the unit as it walks.
        // On completion the rotation is reset to identity, so the item lies straight in the stack.
        Engine::Tweens::LocalJump(transform, target, TAKE_JUMP_POWER, 1, _collectConfig.MovingDuration)
            .SetTarget(transform)
            .OnComplete([transform] { transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); });
        Feel(false);
        _internalStorage->AddItem(item);
        // The carrying layer goes up with each item taken; PutIn lowers it once the stack is
        // empty.
        Model()->SetLayerWeight(CARRY_LAYER, 1.0f);
        co_await Engine::WaitSeconds(_collectConfig.CollectDelay);
    }
    // Reached when the station stops serving, not on cancellation. The comparison leaves the
    // marker alone if it no longer names this station.
    if (_tempExternalStorage == externalStorage) {
        _tempExternalStorage = nullptr;
    }
}

Engine::Task CollectComponent::PutIn(IStorage* externalStorage, Engine::Ref<Engine::SceneObject> station) {
    while (StationServes(station, externalStorage)) {
        // The layer is lowered here on the pass after the last item was put in, which is also
        // after that item's delay.
        if (_internalStorage->IsEmpty()) {
            Model()->SetLayerWeight(CARRY_LAYER, 0.0f);
            co_await Engine::WaitFrame();
            continue;
        }
        if (externalStorage->IsFull() || externalStorage->BlockStorage()) {
            co_await Engine::WaitFrame();
            continue;
        }
        // With nothing the station requires in the stack, no item moves and the loop tries again
        // on the next frame.
        if (ICollectableItem* item = ItemFor(*externalStorage, *_internalStorage)) {
            item->OnPickUp();
            _internalStorage->RemoveItem(item);
            Engine::Transform* transform = item->GetTransform();
            transform->SetParent(externalStorage->ParentTransform(), true);
            const glm::vec3 target = externalStorage->NextItemPosition(*item);
            Engine::Tweens::Jump(transform, target, PUT_JUMP_POWER, 1, _collectConfig.MovingDuration)
                .SetTarget(transform);
            Engine::Tweens::LocalRotate(transform, glm::vec3(0.0f), _collectConfig.MovingDuration)
                .SetTarget(transform);
            externalStorage->AddItem(item);
            Feel(true);
            co_await Engine::WaitSeconds(_collectConfig.CollectDelay);
        }
        // Without this wait, a stack with no fitting item would make the loop spin without ever
        // giving control back.
        co_await Engine::WaitFrame();
    }
    if (_tempExternalStorage == externalStorage) {
        _tempExternalStorage = nullptr;
    }
}

void CollectComponent::Feel(bool putIn) {
    if (!_feel) {
        return;
    }
    IGameServices& services = GameServices::Current();
    services.PlaySound(putIn ? GameSoundType::TransitionOut : GameSoundType::TransitionIn, 1.0f, 1.0f);
    services.LightHaptic();
    // The event is raised for deliveries only, and because of the check at the top only when the
    // player makes them.
    if (putIn) {
        GeneralTools::AppEventsProvider::TriggerEvent(
            GeneralTools::AppEvent(GameEvents::PutInCollectableItem), {});
    }
}

}  // namespace Game::Scripts
