/*
 * Ties one map object's balance record, components and view together from creation to removal.
 * Init finds the record by the view's object type, builds the components for that type, then opens
 * the object, schedules its opening or listens on the event bus for nightfall. A tool hit on an
 * open object goes to the health component first and the resource component second, and health
 * running out comes back as an event that ends the resource component. The bus handler holds a
 * bare pointer to the model, so Dispose, DisposeComponents and the destructor all unsubscribe.
 */
#include "game/world/InteractableObjectModel.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/enums/ToolLevelParam.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IInteractablePlayer.h"
#include "game/world/FishingComponent.h"
#include "game/world/IronComponent.h"
#include "game/world/StoneComponent.h"
#include "game/world/TreeComponent.h"

namespace Game::Scripts {

using GeneralTools::AppEventsProvider;
using GeneralTools::Model::InvokeCallback;

namespace {

bool IsTree(InteractableObjectType type) {
    return type == InteractableObjectType::SmallWood || type == InteractableObjectType::MiddleWood ||
           type == InteractableObjectType::BigWood;
}
bool IsStone(InteractableObjectType type) {
    return type == InteractableObjectType::SmallStone || type == InteractableObjectType::MiddleStone ||
           type == InteractableObjectType::BigStone;
}
bool IsIron(InteractableObjectType type) {
    return type == InteractableObjectType::SmallIron || type == InteractableObjectType::MiddleIron ||
           type == InteractableObjectType::BigIron;
}

// The day count a night event carries, read from its first parameter's text.
std::optional<int> NightOf(const GeneralTools::AppEventParameters& parameters) {
    if (parameters.empty()) {
        return std::nullopt;
    }
    const std::string text = parameters.front().Text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "3" gives 3, while "3a" stops before the end and an empty
    // text fails to parse, and both give no value.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

InteractableObjectModel::~InteractableObjectModel() {
    Unsubscribe();
    // The view's zone can outlive the model, so its handlers are removed here; a zone that has
    // already gone has nothing left to unhook.
    if (InteractiveZone* zone = _zone.Get()) {
        zone->OnEnter.Remove(_zoneEnter);
        zone->OnExit.Remove(_zoneExit);
    }
}

GeneralTools::Model::BaseModel* InteractableObjectModel::Init() {
    if (BaseInteractableObject* view = View()) {
        _objectType = view->ObjectType();
    }
    // Cleared first so that a repeated Init does not keep the result of an earlier lookup.
    _hasData = false;
    if (const GameBalance* balance = GameBalance::Instance()) {
        for (const InteractableObjectData& data : balance->InteractableObjectDatas) {
            if (data.Type == _objectType) {
                _data = data;
                _hasData = true;
                // The first record of the type wins; later duplicates are ignored.
                break;
            }
        }
    }
    if (!_hasData) {
        // Without a record the object is built with an empty one, which opens it at once.
        Engine::Log::Error("Can't find Data for {0}", Engine::EnumName(_objectType));
        _data = InteractableObjectData{};
        _data.Type = _objectType;
    }
    // Components must exist before the trigger is handled, because SubscribeOnTrigger may call
    // Open at once, and Open starts them.
    CreateComponents();
    SubscribeOnTrigger();
    return this;
}

void InteractableObjectModel::CreateComponents() {
    if (IsTree(_objectType) || IsStone(_objectType) || IsIron(_objectType)) {
        // Created before the resource component and stored in the model, since a mined source
        // fetches it through Health() when it starts.
        _healthComponent = AddComponent(std::make_shared<HealthComponent>(this));
        if (IsTree(_objectType)) {
            InitResourceComponent(std::make_shared<TreeComponent>(this, _data));
        } else if (IsStone(_objectType)) {
            InitResourceComponent(std::make_shared<StoneComponent>(this, _data));
        } else {
            InitResourceComponent(std::make_shared<IronComponent>(this, _data));
        }
        AddHealth();
    } else if (_objectType == InteractableObjectType::Fish ||
               _objectType == InteractableObjectType::NightFish) {
        InitResourceComponent(std::make_shared<FishingComponent>(this, _data));
    } else if (_characterFactory) {
        // Creatures, enemies and station characters: other types have none.
        _characterComponent = _characterFactory(*this, _data);
        if (_characterComponent) {
            // Added as a component so that it starts with the others, but kept out of
            // _resourceComponent, which is where OnToolHit and OnHealthIsOver look.
            AddComponent(_characterComponent);
        }
    }
}

void InteractableObjectModel::InitResourceComponent(std::shared_ptr<ResourceComponent> component) {
    AddComponent(component);
    _resourceComponent = std::move(component);
    BaseInteractableObject* view = View();
    InteractiveZone* zone = view != nullptr ? view->GetInteractiveZone() : nullptr;
    if (zone == nullptr) {
        return;
    }
    _zone = zone;
    // Weak: the zone may report an exit while the map is torn down after the model has gone.
    const std::weak_ptr<BaseModel> weak = weak_from_this();
    // The weak pointer is filled only if a shared pointer already owns the model when this runs;
    // otherwise both handlers would do nothing.
    _zoneEnter = zone->OnEnter.Add([this, weak](Engine::Collider* collider) {
        if (weak.lock()) {
            OnInteractiveZoneEnter(collider);
        }
    });
    _zoneExit = zone->OnExit.Add([this, weak](Engine::Collider* collider) {
        if (weak.lock()) {
            OnInteractiveZoneExit(collider);
        }
    });
}

void InteractableObjectModel::AddHealth() {
    // The object starts at full health: current and full value both come from the record.
    _healthComponent->SetHealthValues(_data.Health, _data.Health);
    _healthComponent->HealthIsOver.Add([this] { OnHealthIsOver(); });
}

void InteractableObjectModel::SubscribeOnTrigger() {
    switch (_data.OpenEvent) {
        case InteractTrigger::FirstNight:
        case InteractTrigger::ConcreteNight:
        case InteractTrigger::EveryNight:
            // The id is kept for Unsubscribe. It stays registered after an every-night opening,
            // while the other two night triggers drop it when they fire.
            _busHandler =
                AppEventsProvider::Action().Add([this](const GeneralTools::AppEvent& action,
                                                       const GeneralTools::AppEventParameters& parameters) {
                    OnActionEvent(action, parameters);
                });
            break;
        case InteractTrigger::None:
        case InteractTrigger::TileOpen:
            Open();
            break;
        case InteractTrigger::Delay:
            // The delayed call goes through the same Open as the other triggers, so IsOpened stays
            // false and tool hits are ignored until it runs.
            StartInvoke(this, InvokeCallback::Bind<&InteractableObjectModel::Open>(this), _data.Delay);
            break;
        default:
            // Day triggers open nothing: the object stays closed.
            break;
    }
}

void InteractableObjectModel::OnActionEvent(const GeneralTools::AppEvent& action,
                                            const GeneralTools::AppEventParameters& parameters) {
    if (action.Is(GameEvents::StartNight)) {
        switch (_data.OpenEvent) {
            case InteractTrigger::EveryNight:
                // Still subscribed, so each nightfall opens the object again and starts its
                // components anew.
                Open();
                break;
            case InteractTrigger::ConcreteNight:
                // A missing or unreadable day count is an empty optional, which equals no night
                // index, so the object stays closed and goes on listening.
                if (NightOf(parameters) == _data.NightIndex) {
                    // Makes the opening happen once: later nights no longer reach this object.
                    Unsubscribe();
                    Open();
                }
                break;
            case InteractTrigger::FirstNight:
                Unsubscribe();
                Open();
                break;
            default:
                break;
        }
    }
    // At daybreak the enemy of an every-night spawner leaves.
    if (action.Is(GameEvents::StartDay) && _characterComponent) {
        // Objects with a first-night or concrete-night trigger have left the bus once they opened,
        // so daybreak does not reach their character through here.
        _characterComponent->OnDaybreak();
    }
}

void InteractableObjectModel::Open() {
    // Set before the view and the components are told, so a hit arriving from then on is accepted
    // by OnToolHit.
    IsOpened = true;
    if (BaseInteractableObject* view = View()) {
        view->Open();
    }
    StartComponents();
}

void InteractableObjectModel::Dispose() {
    Unsubscribe();
}

void InteractableObjectModel::DisposeComponents() {
    Unsubscribe();
    // Hooks of the resource component are not touched here; a fishing spot, for one, removes its
    // own in its destructor.
    if (_characterComponent) {
        _characterComponent->Dispose();
    }
}

void InteractableObjectModel::Unsubscribe() {
    // Zero means not subscribed, which lets Dispose, DisposeComponents and the destructor follow
    // one another in any order.
    if (_busHandler != 0) {
        AppEventsProvider::Action().Remove(_busHandler);
        _busHandler = 0;
    }
}

void InteractableObjectModel::OnInteractiveZoneEnter(Engine::Collider* /*collider*/) {
    if (IInteractablePlayer* player = GameServices::Current().InteractablePlayer()) {
        player->EnterInteractiveZone(*this);
    }
}

void InteractableObjectModel::OnInteractiveZoneExit(Engine::Collider* /*collider*/) {
    if (IInteractablePlayer* player = GameServices::Current().InteractablePlayer()) {
        player->ExitInteractiveZone(*this);
    }
}

int InteractableObjectModel::ToolDamage() const {
    IInteractablePlayer* player = GameServices::Current().InteractablePlayer();
    const MiningToolType tool = player != nullptr ? player->ActiveToolType() : MiningToolType::None;
    // The fishing rod has no levels: its hits count one.
    const GameParamType level = ToolLevelParam(tool);
    // The level is the damage: a tool at level 3 takes 3 health per hit.
    return level == GameParamType::None ? 1 : GameServices::Current().ParamLevel(level);
}

void InteractableObjectModel::OnToolHit(Engine::Collider* /*collider*/) {
    // The colliders are switched on only once an object has opened and shown itself; a contact before
    // that is not a hit.
    if (!IsOpened) {
        return;
    }
    // A used-up source waits for its regrowth: a contact that reaches it (a second one in the step that
    // used it up) neither pays out nor restarts the timer.
    if (_healthComponent && _healthComponent->CurrentHealth() <= 0) {
        return;
    }
    // Damage travels as a negative change, so a level 3 tool passes -3 to both components.
    const int change = -ToolDamage();
    if (_healthComponent) {
        // Health goes first because a mined source picks its visual state and pays out after
        // reading the lowered value.
        _healthComponent->ChangeHealth(change);
    }
    if (_resourceComponent) {
        _resourceComponent->ChangeHealth(change);
    }
}

void InteractableObjectModel::OnHealthIsOver() {
    if (_resourceComponent) {
        // For a mined source this closes the zone and the collider and starts the cooldown; the
        // model itself stays open.
        _resourceComponent->End();
    }
}

}  // namespace Game::Scripts
