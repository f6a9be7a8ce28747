/*
 * Carries a station through purchase, upgrades, damage, repair and level change. SetView and
 * SetRegion must precede Init, which works out price, progress and health; Start then makes the
 * components. The player on a pad starts the spending, and its completion reaches OnPurchase,
 * which builds, upgrades or ends a repair. The cost list is shared with the spending component and
 * is also the source of the price text. Unbuild drops components, hooks and view but keeps level,
 * parameters and progress, so a later Init can resume from them.
 */
#include "game/world/BasePointModel.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/BalanceAccess.h"
#include "game/core/GameLayers.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/combat/TargetContainer.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/views/restaurant/TablePointView.h"
#include "game/units/health/HealthVisualComponent.h"
#include "game/world/ArmyComponent.h"
#include "game/world/BuyMobComponent.h"
#include "game/world/CampfirePointComponent.h"
#include "game/world/NextLevelPointComponent.h"
#include "game/world/PointDestroyComponent.h"
#include "game/world/PointRepairComponent.h"
#include "game/world/ResourceSpendComponent.h"
#include "game/world/ToolsUpgradePointComponent.h"
#include "game/world/TowersPointComponent.h"
#include "game/world/TurretComponent.h"
#include "game/world/UpgradePlayerPointComponent.h"
#include "game/world/restaurant/CookComponent.h"
#include "game/world/restaurant/CookOutComponent.h"
#include "game/world/restaurant/DeliveryComponent.h"
#include "game/world/restaurant/FishermanComponent.h"
#include "game/world/restaurant/TableComponent.h"
#include "game/world/restaurant/TrashBinComponent.h"
#include "game/world/restaurant/WaiterComponent.h"

namespace Game::Scripts {

namespace {

const BasePointConfig* FindConfig(PointType type) {
    for (const BasePointConfig& config : CurrentBalance().BasePointConfigs) {
        if (config.Type == type) {
            // Points into the balance data and is not owned by the caller; the first entry of a
            // type wins.
            return &config;
        }
    }
    return nullptr;
}

const PointPriceConfig* FindPriceConfig(PointType type) {
    for (const PointPriceConfig& config : CurrentBalance().PointPriceConfig) {
        if (config.PointType == type) {
            return &config;
        }
    }
    return nullptr;
}

// The types whose stations are bought through their pads.
bool HasSpendComponent(PointType type) {
    // A type left out, such as Army or NextLevel, has no spending component, so stepping on its
    // pad charges nothing.
    switch (type) {
        case PointType::UpgradePlayer:
        case PointType::BuyMobComponent:
        case PointType::Turret:
        case PointType::UpgradeTools:
        case PointType::Campfire:
        case PointType::Towers:
        // The restaurant's stations are bought like the others.
        case PointType::Fisherman:
        case PointType::Cook:
        case PointType::Delivery:
        case PointType::Table:
        case PointType::Waiter:
        case PointType::TrashBin:
            return true;
        default:
            return false;
    }
}

// A type's own behaviour, then the damage states and the wood repair every attackable station has.
std::vector<BasePointModel::ComponentFactory> WithDamageAndRepair(
    std::vector<BasePointModel::ComponentFactory> own) {
    // Added after the type's own components, so those are made first.
    own.emplace_back([](BasePointModel& point) { return std::make_shared<PointDestroyComponent>(&point); });
    own.emplace_back([](BasePointModel& point) { return std::make_shared<PointRepairComponent>(&point); });
    return own;
}

}  // namespace

BasePointModel::~BasePointModel() {
    // The handlers capture a raw pointer to this station, so none may stay hooked to a pad or
    // component that outlives it.
    Unsubscribe();
}

GeneralTools::Model::ModelWithView<BasePointView>* BasePointModel::SetView(BasePointView* view) {
    ModelWithView::SetView(view);
    if (view != nullptr) {
        view->Init();
        // The view decides the type. A null view leaves the earlier type in place, so a station
        // without a map object can still be found by it.
        _type = view->Type();
    }
    return this;
}

BasePointModel* BasePointModel::SetId(int id) {
    _id = id;
    return this;
}

std::vector<CostData> BasePointModel::RegionPrice(const BasePointConfig& config,
                                                  const PointPriceConfig* priceConfig, int region,
                                                  float* multiplier) {
    // Without a price config, or without an entry for the region, prices stay as configured.
    float factor = 1.0f;
    if (priceConfig != nullptr) {
        for (const LevelProgressionPrice& entry : priceConfig->LevelProgressionPrices) {
            if (entry.Level == region) {
                factor = entry.PriceMultiplier;
                break;
            }
        }
    }
    std::vector<CostData> price;
    price.reserve(config.Price.size());
    for (const CostData& item : config.Price) {
        CostData copy;
        copy.Resource = item.Resource;
        // The fraction is cut off: 25 at a multiplier of 1.5 is 37.5 and becomes 37.
        copy.Amount = static_cast<int>(factor * static_cast<float>(item.Amount));
        price.push_back(copy);
    }
    if (multiplier != nullptr) {
        *multiplier = factor;
    }
    return price;
}

int BasePointModel::PercentDamage(double maxHealth, int amount) {
    // Divided as a double and cut off only at the end: 50 percent of 99 is 49.5 and takes 49
    // health, and 10 percent of 250 takes 25.
    return static_cast<int>(maxHealth / 100.0 * amount);
}

std::string BasePointModel::TitleOf(PointType type) {
    switch (type) {
        case PointType::UpgradePlayer:
            return "training<br>place";
        case PointType::BuyMobComponent:
            return "barracks";
        case PointType::UpgradeTools:
            return "workbench";
        case PointType::Campfire:
            return "campfire<br>healing place";
        case PointType::Towers:
            return "towers";
        default:
            // Other types show an empty title on their purchase zone.
            return "";
    }
}

std::vector<BasePointModel::ComponentFactory> BasePointModel::BehaviourFactoriesOf(PointType type) {
    // The behaviour of each type, in the order it is made, after the paying-in component. The kitchen's
    // tray gets its behaviour with its kitchen; the types no map places get none:
    switch (type) {
        // ---- Turret and towers behaviour: added here. ----
        case PointType::Turret:
            return WithDamageAndRepair(
                {[](BasePointModel& point) { return std::make_shared<TurretComponent>(&point); }});
        case PointType::Towers:
            return {[](BasePointModel& point) { return std::make_shared<TowersPointComponent>(&point); }};
        // ---- Upgrade stations, with damage states and repair. ----
        case PointType::UpgradePlayer:
            return WithDamageAndRepair({[](BasePointModel& point) {
                return std::make_shared<UpgradePlayerPointComponent>(&point);
            }});
        case PointType::UpgradeTools:
            return WithDamageAndRepair(
                {[](BasePointModel& point) { return std::make_shared<ToolsUpgradePointComponent>(&point); }});
        // ---- Damage states, repair and the campfire: added here. ----
        // ---- Barracks and soldier shop. ----
        case PointType::Army:
            return {[](BasePointModel& point) { return std::make_shared<ArmyComponent>(&point); }};
        case PointType::BuyMobComponent:
            return WithDamageAndRepair(
                {[](BasePointModel& point) { return std::make_shared<BuyMobComponent>(&point); }});
        case PointType::Campfire:
            return WithDamageAndRepair(
                {[](BasePointModel& point) { return std::make_shared<CampfirePointComponent>(&point); }});
        // ---- Level flag: added here. ----
        case PointType::NextLevel:
            return {[](BasePointModel& point) { return std::make_shared<NextLevelPointComponent>(&point); }};
        // ---- Restaurant stations: a factory that finds its station misconfigured logs and makes nothing.
        // The kitchen's tray comes first: the kitchen looks it up when it is made. ----
        case PointType::Cook:
            return {[](BasePointModel& point) { return CookOutComponent::Create(point); },
                    [](BasePointModel& point) { return CookComponent::Create(point); }};
        case PointType::Fisherman:
            return {[](BasePointModel& point) { return FishermanComponent::Create(point); }};
        case PointType::Delivery:
            return {[](BasePointModel& point) { return DeliveryComponent::Create(point); }};
        case PointType::Table:
            return {[](BasePointModel& point) { return TableComponent::Create(point); }};
        case PointType::Waiter:
            return {[](BasePointModel& point) { return WaiterComponent::Create(point); }};
        case PointType::TrashBin:
            return {[](BasePointModel& point) { return TrashBinComponent::Create(point); }};
        default:
            return {};
    }
}

std::vector<CostData> BasePointModel::GetStartPrice() {
    // Also stores the region's multiplier, which UpdateStaticPrice applies later.
    return RegionPrice(_config, FindPriceConfig(_type), _region, &_priceMultiplier);
}

GeneralTools::Model::BaseModel* BasePointModel::Init() {
    _sideType = SideType::Player;
    // Cleared on each Init; a station that is still at 0 health is marked broken again when its
    // health is restored below.
    _state = BasePointState::None;
    const BasePointConfig* config = FindConfig(_type);
    if (config == nullptr) {
        // Start checks this flag and makes no components for a station without a config.
        _configured = false;
        Engine::Log::Error("Can`t find BasePointConfig type of {0}", Engine::EnumName(_type));
        return this;
    }
    _configured = true;
    _config = *config;
    _cost = std::make_shared<std::vector<CostData>>(GetStartPrice());
    BasePointView* view = View();
    // Done once in a station's life, until Destroy clears the flag. On later maps the built flag,
    // level, progress and parameters are kept, whatever the new view says.
    if (!_initialized) {
        _builded = view != nullptr && view->Builded();
        if (_builded) {
            // A station the map places already built counts as at least level 1.
            _level = std::max(_level, 1);
        }
        int price = 0;
        for (const CostData& item : *_cost) {
            // The amounts of all resources go into one figure: 30 of one and 20 of another make
            // 50.
            price += item.Amount;
        }
        if (_builded) {
            // The view is not null here, since _builded was just set from it.
            price = view->OverridePrice() ? view->Price() : _config.BasePriceUpgrade;
        }
        _purchaseProgress =
            std::make_shared<GameProgress>(GameParamType::Progress, static_cast<float>(price), false);
        // Must come before InitHealthComponent, which gives a station no health when it finds no
        // MaxHealth parameter.
        CreateParameters();
        _initialized = true;
    }
    if (view != nullptr) {
        SubscribePads();
        if (Engine::SceneObject* body = view->Body()) {
            body->SetActive(_builded);
        }
        view->ShowLevel(_level);
    }
    // Has to run before the state is tested below, because restoring 0 health is what sets Broken.
    InitHealthComponent();
    if (_builded) {
        // A built station owes nothing, so the region price worked out above is dropped; its
        // multiplier stays.
        _cost = std::make_shared<std::vector<CostData>>();
        if (_state == BasePointState::Broken) {
            ShowBroken();
        } else {
            // A broken station is not offered as a target.
            AddThisToTargetList();
        }
        if (InteractiveView* pad = view ? view->Interactive() : nullptr) {
            pad->Owner()->SetActive(true);
        }
    } else {
        // Only an unbuilt station listens here; BuildPoint takes the handler off again.
        _progressCompleted = _purchaseProgress->CompletedEvent.Add([this] { OnPurchase(); });
    }
    UpdateInteractiveInfo();
    return this;
}

void BasePointModel::SubscribePads() {
    // The caller has checked that there is a view.
    BasePointView* view = View();
    if (PointPurchaseInfo* zone = view->PurchaseZone()) {
        if (_builded) {
            zone->Deactivate();
        } else if (!_subscribedZone) {
            _subscribedZone = zone;
            _zoneEnter =
                zone->OnEnter.Add([this](Engine::Collider* collider) { OnInteractivePointEnter(collider); });
            _zoneExit =
                zone->OnExit.Add([this](Engine::Collider* collider) { OnInteractivePointExit(collider); });
        }
    }
    if (InteractiveView* pad = view->Interactive()) {
        pad->Init();
        if (!_subscribedPad) {
            _subscribedPad = pad;
            _padEnter =
                pad->OnEnter.Add([this](Engine::Collider* collider) { OnInteractivePointEnter(collider); });
            _padExit =
                pad->OnExit.Add([this](Engine::Collider* collider) { OnInteractivePointExit(collider); });
        }
        if (!_builded) {
            // Until it is built the station is bought through its zone, and the pad stays off.
            pad->Deactivate();
        }
    }
}

GeneralTools::Model::BaseModel* BasePointModel::Start() {
    if (_configured) {
        CreateComponents();
    }
    return ModelWithView::Start();
}

void BasePointModel::CreateComponents() {
    // The spending component goes first, so behaviours made after it can find it on the station.
    if (HasSpendComponent(_type)) {
        AddSpendComponent();
    }
    for (const ComponentFactory& factory : BehaviourFactoriesOf(_type)) {
        if (auto component = factory(*this)) {
            AddComponents({component});
        }
    }
}

void BasePointModel::AddSpendComponent() {
    _spendComponent = AddComponent(std::make_shared<ResourceSpendComponent>(this));
    // The list itself is shared, not copied, and UpdateInteractiveInfo reads the same _cost after
    // each OnUpdated.
    _spendComponent->SetCost(_cost);
    _spendUpdated = _spendComponent->OnUpdated.Add([this] { UpdateInteractiveInfo(); });
    _spendCompleted = _spendComponent->OnCompleted.Add([this] { OnPurchase(); });
    BasePointView* view = View();
    Engine::Transform* target = nullptr;
    if (view != nullptr) {
        // The pad is the target where there is one, otherwise the station's own object.
        target = view->Interactive() ? view->Interactive()->GetTransform() : view->GetTransform();
    }
    if (target != nullptr) {
        _spendComponent->SetTarget(target);
        _spendComponent->SetTargetPosition(target->Position());
    }
}

void BasePointModel::RemoveSpendComponent() {
    if (_spendComponent) {
        // Only the hooks go; the pointer itself is reset in Unbuild.
        _spendComponent->OnUpdated.Remove(_spendUpdated);
        _spendComponent->OnCompleted.Remove(_spendCompleted);
    }
}

void BasePointModel::OnInteractivePointEnter(Engine::Collider* collider) {
    // Other layers are ignored, and so is a type that has no spending component.
    if (collider != nullptr && collider->Layer() == GameLayers::PLAYER_LAYER && _spendComponent) {
        _spendComponent->StartSpend();
    }
}

void BasePointModel::OnInteractivePointExit(Engine::Collider* collider) {
    if (collider != nullptr && collider->Layer() == GameLayers::PLAYER_LAYER && _spendComponent) {
        _spendComponent->StopSpend();
    }
}

void BasePointModel::OnPurchase() {
    // Three outcomes: a paid repair ends here, an unbuilt station is built, and a built one goes
    // up a level. From level 0 the first purchase gives level 1 and BuildPoint; the next gives
    // level 2 and only the upgrade effect.
    if (_builded && _repairing) {
        // A paid repair ends the repair; it is no purchase.
        _repairing = false;
        _cost = std::make_shared<std::vector<CostData>>();
        UpdateInteractiveInfo();
        return;
    }
    // Asks for a built station, so the first build is not stopped by the level limit.
    if (_builded && _level >= _config.MaxLevel) {
        // At its last level a station ignores later completions of its zone.
        return;
    }
    _spendMoney = false;
    ++_level;
    BasePointView* view = View();
    if (view != nullptr) {
        view->ShowLevel(_level);
    }
    if (_builded) {
        if (view != nullptr) {
            view->UpgradeBodyEffect();
        }
    } else {
        // Built before the event goes out, so a listener already finds the station standing.
        BuildPoint();
        // What a tutorial waiting for a purchase listens to.
        GeneralTools::AppEventsProvider::TriggerEvent(GameEvents::Build, {});
    }
    // At the last level the progress stays completed. With a MaxLevel of 1 that is already so
    // after the first build.
    if (_level < _config.MaxLevel) {
        _purchaseProgress->Reset();
        UpdateInteractiveInfo();
    }
    // Sent last, when level, view and progress already agree.
    LevelUp.Invoke();
}

void BasePointModel::BuildPoint() {
    _builded = true;
    // Once built the station asks nothing until it needs a repair.
    _cost = std::make_shared<std::vector<CostData>>();
    // A nonzero id means the handler is hooked; zeroing it keeps Unsubscribe from removing it a
    // second time.
    if (_progressCompleted != 0) {
        _purchaseProgress->CompletedEvent.Remove(_progressCompleted);
        _progressCompleted = 0;
    }
    // Sent before the view is tested, so listeners also hear of a station that has no view.
    OnBuilded.Invoke(this);
    BasePointView* view = View();
    if (view == nullptr) {
        return;
    }
    if (PointPurchaseInfo* zone = view->PurchaseZone()) {
        zone->Deactivate();
    }
    if (InteractiveView* pad = view->Interactive()) {
        pad->Owner()->SetActive(true);
    }
    if (Engine::SceneObject* body = view->Body()) {
        body->SetActive(true);
    }
    if (_type != PointType::NextLevel && _type != PointType::Army && _type != PointType::Towers &&
        _state != BasePointState::Broken) {
        AddThisToTargetList();
    }
    view->SpawnBodyEffect();
    UpdateInteractiveInfo();
}

void BasePointModel::AddThisToTargetList() {
    // The level flag, the barracks and a towers group (which has no health) are never attacked.
    if (_type == PointType::None || _type == PointType::NextLevel || _type == PointType::Army ||
        _type == PointType::Towers) {
        return;
    }
    // Needs the station to be owned by a shared pointer already, so this cannot run from a
    // constructor.
    TargetContainer::AddTarget(std::static_pointer_cast<BasePointModel>(shared_from_this()));
}

void BasePointModel::UpdateInteractiveInfo() {
    std::string costText;
    for (const CostData& item : *_cost) {
        // Amounts at zero are left out, so a fully paid or empty list gives an empty text. An
        // amount of 20 gives "20", a sprite tag with the resource's enum name and a line break.
        if (item.Amount > 0) {
            costText +=
                Engine::Format("{0}<sprite name={1}><br>", item.Amount, Engine::EnumName(item.Resource));
        }
    }
    BasePointView* view = View();
    if (view == nullptr) {
        return;
    }
    if (InteractiveView* pad = view->Interactive()) {
        pad->SetInfo(costText);
    }
    // The zone belongs to the purchase; once built, only the pad shows a price, such as that of a
    // repair.
    if (PointPurchaseInfo* zone = view->PurchaseZone(); zone != nullptr && !_builded) {
        zone->SetTitle(TitleOf(_type));
        zone->SetCost(costText);
    }
}

void BasePointModel::SetRepairCost(std::vector<CostData> cost) {
    SetRepairCost(std::make_shared<std::vector<CostData>>(std::move(cost)));
}

void BasePointModel::SetRepairCost(std::shared_ptr<std::vector<CostData>> cost) {
    // A null list becomes an empty one, because the price text reads through this pointer.
    _cost = cost ? std::move(cost) : std::make_shared<std::vector<CostData>>();
    // Set only on a built station. On an unbuilt one the new list is a purchase price, and paying
    // it must build the station.
    _repairing = _builded;
    if (_spendComponent) {
        // Handed over again, or the component would go on with the old list.
        _spendComponent->SetCost(_cost);
    }
    UpdateInteractiveInfo();
}

void BasePointModel::TryActivateInteractive() {
    if (BasePointView* view = View()) {
        // Switches on the view's whole object, not only its pad.
        view->Owner()->SetActive(true);
    }
}

void BasePointModel::UpdateStaticPrice(int level) {
    const PointPriceConfig* priceConfig = FindPriceConfig(_type);
    if (priceConfig == nullptr || priceConfig->Price.empty()) {
        return;
    }
    // Held within the table: with prices 10, 20 and 30, level 5 takes 30 and level -1 takes 10. A
    // multiplier of 1.5 then makes 30 a target of 45. The table must not be empty, since size
    // minus one would wrap around.
    const size_t index = std::min(static_cast<size_t>(std::max(level, 0)), priceConfig->Price.size() - 1);
    _purchaseProgress->SetTargetValue(_priceMultiplier * static_cast<float>(priceConfig->Price[index]));
    UpdateInteractiveInfo();
}

void BasePointModel::StartSpendMoney() {
    // The coin purchase loop has no caller in this game; it is kept off.
    _spendMoney = _level < _config.MaxLevel;
}

// ---- Health ----

void BasePointModel::InitHealthComponent() {
    // Init can run again, so the hooks on an earlier component are released before a new one is
    // made.
    RemoveHealthComponent();
    const auto maxHealth = GetParam(GameParamType::MaxHealth);
    // Without a maximum the station has no health component; Heal then does nothing and
    // HealthIsFull answers false.
    if (!maxHealth) {
        return;
    }
    _maxHealthParam = maxHealth;
    // A new station starts at its maximum with the fraction cut off, while a kept one goes on with
    // the health it had.
    _healthParam =
        GetParam(GameParamType::Health, static_cast<float>(static_cast<int>(maxHealth->Value())), true);
    _healthComponent = AddComponent(std::make_shared<HealthComponent>(this));
    // Hooked before the values are set: a station saved at 0 health comes back broken.
    _healthChanged = _healthComponent->HealthChanged.Add(
        [this](int current, int amount) { OnHealthChange(current, amount); });
    _healthOver = _healthComponent->HealthIsOver.Add([this] { OnHealthIsOver(); });
    _healthComponent->SetHealthValues(static_cast<int>(_healthParam->Value()),
                                      static_cast<int>(maxHealth->Value()));
    BasePointView* view = View();
    if (view == nullptr) {
        return;
    }
    // The bar needs an anchor on the view; without one the station still has health, but no bar.
    if (Engine::Transform* anchor = view->HealthBarPoint()) {
        _healthVisualComponent = std::make_shared<HealthVisualComponent>(this, _healthComponent, anchor);
        AddComponent<HealthVisualComponent>(_healthVisualComponent);
        _healthVisualComponent->Init(HealthBarType::Point, false);
    } else {
        Engine::Log::Error("Can`t find HealthBarPoint on {0}", view->Owner()->Name());
    }
}

void BasePointModel::RemoveHealthComponent() {
    if (_healthComponent) {
        _healthComponent->HealthChanged.Remove(_healthChanged);
        _healthComponent->HealthIsOver.Remove(_healthOver);
    }
}

void BasePointModel::OnHealthChange(int current, int /*amount*/) {
    // Copied to the parameter because the health component goes at a level change, and the next
    // Init reads the value from there.
    _healthParam->SetValue(static_cast<float>(current));
    if (current > 0) {
        if (BasePointView* view = View()) {
            // Undoes the switch-off of ShowBroken as soon as some health is back.
            view->EnableHitCollider();
        }
    }
}

void BasePointModel::OnHealthIsOver() {
    // Marked broken before the death event, so its listeners already see that state.
    ShowBroken();
    _onDie.Invoke(this);
}

void BasePointModel::ShowBroken() {
    if (BasePointView* view = View()) {
        view->DisableHitCollider();
    }
    _state = BasePointState::Broken;
}

bool BasePointModel::TakeDamage(const DamageData& damage) {
    if (!_builded) {
        // False means only that the station is not built. A built one without a health component
        // answers true and loses nothing.
        return false;
    }
    int amount = damage.Amount();
    if (damage.InPercents()) {
        if (const auto maxHealth = GetParam(GameParamType::MaxHealth)) {
            amount = PercentDamage(maxHealth->Value(), damage.Amount());
        }
    }
    if (_healthComponent) {
        _healthComponent->ReduceHealth(amount);
    }
    return true;
}

void BasePointModel::Heal(int amount) {
    if (_healthComponent) {
        _healthComponent->IncreaseHealth(amount);
    }
}

bool BasePointModel::HealthIsFull() const {
    return _healthComponent && _healthComponent->IsFull();
}

Engine::Transform* BasePointModel::Point() const {
    return ViewTransform();
}

// ---- Parameters ----

void BasePointModel::CreateParameters() {
    for (const ItemParamConfig& param : _config.ParamConfigs) {
        GetParam(param.ParamType, param.BaseValue, true);
    }
}

std::shared_ptr<GameParam> BasePointModel::GetParam(GameParamType type, float value, bool createIfNotExists) {
    return GameParam::FindOrAdd(_params, type, value, createIfNotExists);
}

void BasePointModel::UpgradeParam(GameParamType type) {
    // Created when missing. From level 2, the value of level 3 is set first and the level is
    // raised after it.
    const auto param = GetParam(type, 0.0f, true);
    SetParamValue(*param, param->Level() + 1);
    param->IncLevel();
}

void BasePointModel::SetParamValue(GameParam& param, int level) {
    param.SetValue(static_cast<float>(GetParamValue(param.Type(), level)));
    LevelUp.Invoke();
}

double BasePointModel::GetParamValue(GameParamType type, int level) const {
    for (const PointProgression& progression : CurrentBalance().PointProgressions) {
        // The first progression that names both the parameter and this station's type is used.
        if (progression.Param.Param == type && std::find(progression.Points.begin(), progression.Points.end(),
                                                         _type) != progression.Points.end()) {
            return progression.Param.GetValue(level);
        }
    }
    Engine::Log::Error("Can`t find progression of Type {0}", Engine::EnumName(type));
    // The caller gets 0 after the logged error, and SetParamValue then writes that 0 to the
    // parameter.
    return 0.0;
}

// ---- Teardown ----

void BasePointModel::Unsubscribe() {
    // Called from Unbuild and from the destructor, so it must bear a second run: ids are zeroed
    // and references reset once they are used.
    if (_progressCompleted != 0 && _purchaseProgress) {
        _purchaseProgress->CompletedEvent.Remove(_progressCompleted);
        _progressCompleted = 0;
    }
    RemoveHealthComponent();
    RemoveSpendComponent();
    // The zone can already be gone with its scene; the reference is then null and there is nothing
    // to unhook.
    if (PointPurchaseInfo* zone = _subscribedZone.Get()) {
        zone->OnEnter.Remove(_zoneEnter);
        zone->OnExit.Remove(_zoneExit);
    }
    _subscribedZone.Reset();
    if (InteractiveView* pad = _subscribedPad.Get()) {
        pad->OnEnter.Remove(_padEnter);
        pad->OnExit.Remove(_padExit);
    }
    _subscribedPad.Reset();
}

void BasePointModel::Unbuild() {
    // Comes first, while the components and the pads it unhooks from still exist.
    Unsubscribe();
    RemoveAllComponents();
    // The station's own pointers would otherwise keep the removed components alive.
    _spendComponent.reset();
    _healthComponent.reset();
    _healthVisualComponent.reset();
    DestroyView();
}

void BasePointModel::Reset() {
    Unbuild();
}

void BasePointModel::Destroy() {
    // With this flag and the level cleared, a later Init starts anew and takes the built state
    // from the view.
    _initialized = false;
    _level = 0;
    Unbuild();
}

}  // namespace Game::Scripts
