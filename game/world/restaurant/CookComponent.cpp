/*
 * Runs a cook that turns stored raw items into dishes, one for each completed delay. AddItem
 * starts the timer, Update advances it, and its completion calls CreateResource, which takes a raw
 * item and sends a dish to the tray. StopCooking rewinds and pauses the timer when the raw items
 * run out or a landed dish fills the tray; StartCooking sets it going again. The bubble follows
 * the same two conditions, the raw items and the tray.
 */
#include "game/world/restaurant/CookComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/Pool.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/markers/ResourceBubble.h"
#include "game/presentation/views/restaurant/CookPointView.h"
#include "game/presentation/views/restaurant/StackItems.h"
#include "game/world/BasePointModel.h"
#include "game/world/restaurant/CookOutComponent.h"

namespace Game::Scripts {

namespace {

constexpr float DISH_MOVE_SECONDS = 0.1f;

}  // namespace

// The constructor uses the view and the tray without testing them, so they are checked here. The
// tray component must therefore be on the point before the cook is made.
std::shared_ptr<CookComponent> CookComponent::Create(BasePointModel& point) {
    auto* view = dynamic_cast<CookPointView*>(point.View());
    auto* tray = point.GetComponent<CookOutComponent>();
    if (!point.Configured() || view == nullptr || tray == nullptr) {
        Engine::Log::Error(
            "Can`t make the cook {0}: it needs its configuration, a CookPointView and its tray", point.ID());
        return nullptr;
    }
    return std::make_shared<CookComponent>(&point, view, point.Config(), tray);
}

CookComponent::CookComponent(BasePointModel* model, CookPointView* view, const BasePointConfig& config,
                             CookOutComponent* outComponent)
    : StationStorage(model),
      _pointView(view),
      _config(config),
      _spawnDelayParam(model->GetParam(GameParamType::SpawnDelay, 1.0f, true)),
      _outComponent(outComponent),
      _inResourceType(view->InResourceType()),
      _outResourceType(view->OutResourceType()),
      _resourceLayout(view->RLCows, view->RLRows) {
    RegisterOn(view);
    _spawnDelay = std::make_shared<GameProgress>(GameParamType::SpawnDelay, _spawnDelayParam->Value(), true);
    // End does not unhook this handler; an expired token makes it do nothing.
    _spawnDelay->CompletedEvent.Add([alive = AliveToken(), this] {
        if (!alive.expired()) {
            CreateResource();
        }
    });
    _resourceLayout.SetOffset(view->RLOffset);
    _outComponent->SetCook(this);

    if (Engine::Transform* spot = view->HungerBubbleSpawnPoint()) {
        ResourceBubble* bubble =
            GeneralTools::Pooling::Pool::Pop<ResourceBubble>(GameServices::Current().WorldCanvasRoot());
        if (bubble != nullptr) {
            const float yaw = GameBalance::Instance() != nullptr ? GameBalance::Instance()->YMapRotate : 0.0f;
            bubble->GetTransform()->SetPosition(spot->Position());
            bubble->GetTransform()->SetRotation(Engine::QuaternionFromEuler(glm::vec3(0.0f, yaw, 0.0f)));
            _bubble = Engine::Ref<ResourceBubble>(bubble);
        }
    }
    _levelUpHook = model->LevelUp.Add([this] { OnLevelUp(); });
    // Both ways lead to OnBuilded: directly for a point that already stands, otherwise through the
    // event, with the timer paused and the bubble hidden until then.
    if (model->Builded()) {
        OnBuilded();
    } else {
        _spawnDelay->Pause();
        _builtHook = model->OnBuilded.Add([this](BasePointModel*) { OnBuilded(); });
        _builtHooked = true;
        _priceStep.Arm(*model);
        if (ResourceBubble* bubble = _bubble.Get()) {
            bubble->Owner()->SetActive(false);
        }
    }
}

void CookComponent::OnBuilded() {
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    _priceStep.Disarm();
    PriceStep<Tag>::Built();
    // The raw type is listed once here and once more at each later level-up, so a cook levelled up
    // twice since it was built holds three equal entries.
    _requireItemTypes.push_back(_inResourceType);
    if (ResourceBubble* bubble = _bubble.Get()) {
        bubble->Owner()->SetActive(true);
    }
    // Nothing to cook yet.
    _spawnDelay->SetValue(0.0f, false);
    _spawnDelay->Pause();
    UpdateBubble();
}

void CookComponent::OnLevelUp() {
    // The new delay is taken even before the point is built. The extra entry below waits for the
    // build, because OnBuilded adds the first one itself.
    _spawnDelay->SetTargetValue(_spawnDelayParam->Value());
    if (Model()->Builded()) {
        _requireItemTypes.push_back(_inResourceType);
        UpdateBubble();
    }
}

Engine::Transform* CookComponent::ParentTransform() const {
    CookPointView* view = _pointView.Get();
    return view != nullptr ? view->Parent() : nullptr;
}

// Asking for a position also adds an item to the layout. RemoveItem answers with one GetItem, so
// this should be called once per stored item or the two drift apart.
glm::vec3 CookComponent::NextItemPosition(const ICollectableItem& /*item*/) {
    CookPointView* view = _pointView.Get();
    const Engine::Transform* point = view != nullptr ? view->StoragePoint() : nullptr;
    const glm::vec3 base = point != nullptr ? point->Position() : glm::vec3(0.0f);
    return base + _resourceLayout.AddItem();
}

bool CookComponent::TrayFull() const {
    return _outComponent != nullptr && _outComponent->IsFull();
}

void CookComponent::AddItem(ICollectableItem* item) {
    _items.push_back(item);
    // Later items leave a running delay alone, so an arrival does not restart the dish in
    // progress. If the tray filled up while raw items were left, a further item does not wake the
    // timer; StartCooking does.
    if (_items.size() == 1 && _spawnDelay->IsPaused()) {
        _spawnDelay->Play();
    }
    if (!TrayFull()) {
        PlayAnimation(UnitAnimationType::Cooking);
    }
    UpdateBubble();
}

void CookComponent::RemoveItem(ICollectableItem* item) {
    _items.remove(item);
    _blockStorage = false;
    _resourceLayout.GetItem();
    if (_items.empty()) {
        StopCooking();
    }
}

void CookComponent::Update(float deltaTime) {
    if (!_spawnDelay->IsPaused()) {
        _spawnDelay->Change(deltaTime, true);
    }
}

void CookComponent::CreateResource() {
    // No raw item has been taken yet, so a full tray costs nothing.
    if (_items.empty() || TrayFull() || _outComponent == nullptr) {
        return;
    }
    // Uses the item added last, so the earlier ones keep their places in the list.
    ICollectableItem* raw = _items.back();
    // Taking the last raw item stops the cook and rewinds the timer at once, while its dish has
    // yet to reach the tray.
    RemoveItem(raw);
    Engine::Transform* tray = _outComponent->ParentTransform();
    ICollectableItem* dish = StackItems::Pop(_outResourceType, tray);
    if (dish == nullptr) {
        // The raw item has already left the list, so it is destroyed here even though no dish
        // replaces it.
        raw->Destroy();
        return;
    }
    Engine::Transform* dishTransform = dish->GetTransform();
    Engine::Transform* rawTransform = raw->GetTransform();
    dishTransform->SetPosition(rawTransform != nullptr ? rawTransform->Position() : tray->Position());
    TrackSpawned(dish);
    // Until the tween completes, the dish is in neither the raw list nor the tray; this list is
    // how End finds it.
    _flying.push_back(dish);
    // The raw item is held by handle: a level change may destroy it with the station's view.
    Engine::Ref<Engine::Component> rawHandle(dynamic_cast<Engine::Component*>(raw));
    Engine::Tweens::Move(dishTransform, tray != nullptr ? tray->Position() : dishTransform->Position(),
                         DISH_MOVE_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(dishTransform)
        .OnComplete([this, rawHandle, dish] {
            if (auto* rawItem = dynamic_cast<ICollectableItem*>(rawHandle.Get())) {
                rawItem->Destroy();
            }
            std::erase(_flying, dish);
            // Done before the dish is handed over, so that any place the tray gives it afterwards
            // stands.
            dish->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
            _outComponent->AddItem(dish);
            // Asked again only now, because the dish that has just landed may be the one that
            // filled the tray.
            if (TrayFull()) {
                StopCooking();
            }
            UpdateBubble();
        });
}

void CookComponent::StopCooking() {
    PlayAnimation(UnitAnimationType::Idle);
    // Rewound as well as paused, so the next dish takes the full delay and not the rest of an
    // interrupted one.
    _spawnDelay->SetValue(0.0f, false);
    _spawnDelay->Pause();
}

void CookComponent::StartCooking() {
    // Refreshed even with nothing to cook, as the bubble may have to change from the full sign to
    // the wanted raw item.
    UpdateBubble();
    if (_items.empty()) {
        return;
    }
    PlayAnimation(UnitAnimationType::Cooking);
    _spawnDelay->SetValue(0.0f, false);
    _spawnDelay->Play();
}

void CookComponent::UpdateBubble() {
    ResourceBubble* bubble = _bubble.Get();
    if (bubble == nullptr || !Model()->Builded()) {
        return;
    }
    // A full tray comes before missing raw items, so with both true the bubble shows full. It is
    // hidden only while there are raw items and room for dishes.
    if (TrayFull()) {
        bubble->Owner()->SetActive(true);
        bubble->SetFull();
    } else if (_items.empty()) {
        bubble->Owner()->SetActive(true);
        bubble->SetResourceType(_inResourceType);
    } else {
        bubble->Owner()->SetActive(false);
    }
}

void CookComponent::PlayAnimation(UnitAnimationType type) {
    if (CookPointView* view = _pointView.Get()) {
        view->PlayAnimation(type);
    }
}

void CookComponent::End() {
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    Model()->LevelUp.Remove(_levelUpHook);
    _priceStep.Disarm();
    if (ResourceBubble* bubble = _bubble.Get()) {
        // The bubble hangs under the world canvas and not under the station's view, so it has to
        // be handed back separately.
        GeneralTools::Pooling::Pool::PushToPool(bubble);
    }
    _bubble.Reset();
    // A dish on its way to the tray goes back to the pool; the raw items stay with the view.
    ParkOwnItems(_flying);
    _flying.clear();
    PriceStep<Tag>::Reset();
    StationStorage::End();
}

}  // namespace Game::Scripts
