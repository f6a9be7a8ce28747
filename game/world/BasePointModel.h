#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponent.h"
#include "framework/model/ModelWithView.h"
#include "game/core/balance/BasePointConfig.h"
#include "game/core/balance/CostData.h"
#include "game/core/balance/PointPriceConfig.h"
#include "game/core/balance/PointUpgradeConfig.h"
#include "game/core/enums/BasePointState.h"
#include "game/core/enums/PointType.h"
#include "game/core/interfaces/IAttackTarget.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts {

class HealthComponent;
class HealthVisualComponent;
class ResourceSpendComponent;

// A station of the map, bound to its view by type and id at every level start. It prices itself for the
// region, is bought (built) through its paying-in component, levels up with every further purchase, is an
// attack target while built and breaks when its health runs out. Its record (built, level, parameters,
// health) is saved with the game and kept across regions; its view, components and subscriptions are
// made anew at every binding.
class BasePointModel : public GeneralTools::Model::ModelWithView<BasePointView>, public IAttackTarget {
public:
    using PointEvent = GeneralTools::Event<BasePointModel*>;
    // Makes one behaviour component of a station type for the station.
    using ComponentFactory =
        std::function<std::shared_ptr<GeneralTools::Model::BaseComponent>(BasePointModel& point)>;

    BasePointModel() = default;
    ~BasePointModel() override;

    // Binds the view, initialises it and takes its type.
    ModelWithView* SetView(BasePointView* view) override;
    // Prices the station, makes its record on the first binding, arms its pads, shows its body and level
    // and makes its health. A type without configuration logs once and stays inert.
    BaseModel* Init() override;
    // The components of the type, then the view's start.
    BaseModel* Start() override;
    BasePointModel* SetId(int id);
    // The region the station is priced for; set before Init.
    void SetRegion(int region) { _region = region; }

    // The station is built: its purchase pad goes, its pad and body show, it becomes an attack target
    // (not the level flag, barracks or a towers group) and plays its build effect.
    void BuildPoint();
    // Damage to a built station: its amount, or a share of the full health for a damage in percent.
    bool TakeDamage(const DamageData& damage) override;
    void Heal(int amount);
    void SetState(BasePointState state) { _state = state; }

    // The first parameter of the type; when missing and asked, a new one with that value is appended.
    std::shared_ptr<GameParam> GetParam(GameParamType type, float value = 0.0f,
                                        bool createIfNotExists = false);
    // The parameter takes the value of its next level, then rises one level.
    void UpgradeParam(GameParamType type);
    // The progression value of a parameter at a level for this station's type; 0 (logged) without one.
    double GetParamValue(GameParamType type, int level) const;

    // Redraws the pads' title and cost.
    void UpdateInteractiveInfo();
    // The repair cost: paying it in ends the repair, it does not raise the level.
    void SetRepairCost(std::vector<CostData> cost);
    // The same with a list the caller keeps: what lands on the station lowers the caller's amounts.
    void SetRepairCost(std::shared_ptr<std::vector<CostData>> cost);
    bool IsRepairing() const { return _repairing; }
    // Activates the whole view (tutorials).
    void TryActivateInteractive();
    void UpdatePrice() {}
    // Restaurant stations: the meter's target becomes the price of that level for the region.
    void UpdateStaticPrice(int level);
    // The coin purchase loop: nothing in this game starts it.
    void StartSpendMoney();
    void StopSpendMoney() { _spendMoney = false; }

    // Level change: every subscription and component goes, the view is parked; the record stays.
    void Unbuild();
    // Unsubscribes, removes the components and parks the view.
    void Reset();
    // Forgets the purchase (level 0, not initialised), removes the components and parks the view.
    void Destroy();

    // The region price of a configuration: every item's amount times the region's factor, truncated.
    static std::vector<CostData> RegionPrice(const BasePointConfig& config,
                                             const PointPriceConfig* priceConfig, int region,
                                             float* multiplier = nullptr);
    // A percent damage of a full health: (int)(max / 100 x amount).
    static int PercentDamage(double maxHealth, int amount);
    // The purchase pad's title of a station type.
    static std::string TitleOf(PointType type);
    // The behaviour components of a station type, made after its paying-in component.
    static std::vector<ComponentFactory> BehaviourFactoriesOf(PointType type);

    // IAttackTarget
    Engine::Transform* Point() const override;
    bool Alive() const override { return _state != BasePointState::Broken; }
    Game::Scripts::TargetType GetTargetType() const override { return TargetType::Point; }
    Game::Scripts::SideType GetSideType() const override { return _sideType; }
    TargetEvent& OnDie() override { return _onDie; }
    TargetEvent& OnRespawn() override { return _onRespawn; }

    int ID() const { return _id; }
    PointType Type() const { return _type; }
    bool Builded() const { return _builded; }
    bool Initialized() const { return _initialized; }
    bool Configured() const { return _configured; }
    int Level() const { return _level; }
    const BasePointConfig& Config() const { return _config; }
    BasePointState State() const { return _state; }
    bool HealthIsFull() const;
    float PriceMultiplier() const { return _priceMultiplier; }
    const std::vector<CostData>& Cost() const { return *_cost; }
    const std::vector<std::shared_ptr<GameParam>>& Params() const { return _params; }
    const std::shared_ptr<GameProgress>& PurchaseProgress() const { return _purchaseProgress; }
    HealthComponent* Health() const { return _healthComponent.get(); }
    HealthVisualComponent* HealthVisual() const { return _healthVisualComponent.get(); }
    ResourceSpendComponent* SpendComponent() const { return _spendComponent.get(); }

    // Raised with the station when it becomes built.
    PointEvent OnBuilded;
    // Raised after every purchase and parameter upgrade.
    GeneralTools::Event<> LevelUp;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(BasePointModel, _id),
                          FRONTIER_FIELD(BasePointModel, _type),
                          FRONTIER_FIELD(BasePointModel, _params),
                          FRONTIER_FIELD(BasePointModel, _initialized),
                          FRONTIER_FIELD(BasePointModel, _builded),
                          FRONTIER_FIELD(BasePointModel, _level),
                          FRONTIER_FIELD(BasePointModel, _config),
                          FRONTIER_FIELD(BasePointModel, _upgradeConfig),
                          FRONTIER_FIELD(BasePointModel, _purchaseProgress),
                          FRONTIER_FIELD(BasePointModel, _healthParam),
                          FRONTIER_FIELD(BasePointModel, _maxHealthParam)};
    }

protected:
    int _id = 0;
    PointType _type = PointType::None;
    std::vector<std::shared_ptr<GameParam>> _params;
    bool _initialized = false;
    bool _builded = false;
    int _level = 0;
    BasePointConfig _config;
    PointUpgradeConfig _upgradeConfig;
    std::shared_ptr<GameProgress> _purchaseProgress =
        std::make_shared<GameProgress>(GameParamType::Progress, 0.0f, false);
    std::shared_ptr<GameParam> _healthParam = std::make_shared<GameParam>(GameParamType::Health);
    std::shared_ptr<GameParam> _maxHealthParam = std::make_shared<GameParam>(GameParamType::MaxHealth);

private:
    void InitHealthComponent();
    void RemoveHealthComponent();
    void OnHealthChange(int current, int amount);
    void OnHealthIsOver();
    std::vector<CostData> GetStartPrice();
    void OnInteractivePointEnter(Engine::Collider* collider);
    void OnInteractivePointExit(Engine::Collider* collider);
    void CreateParameters();
    void CreateComponents();
    void AddSpendComponent();
    void RemoveSpendComponent();
    void SetParamValue(GameParam& param, int level);
    void OnPurchase();
    void AddThisToTargetList();
    void SubscribePads();
    void Unsubscribe();
    void ShowBroken();

    Game::Scripts::SideType _sideType = SideType::Player;
    BasePointState _state = BasePointState::None;
    bool _configured = false;
    bool _spendMoney = false;
    bool _repairing = false;
    float _priceMultiplier = 1.0f;
    int _region = 1;
    std::shared_ptr<std::vector<CostData>> _cost = std::make_shared<std::vector<CostData>>();
    std::shared_ptr<ResourceSpendComponent> _spendComponent;
    std::shared_ptr<HealthComponent> _healthComponent;
    std::shared_ptr<HealthVisualComponent> _healthVisualComponent;
    TargetEvent _onDie;
    TargetEvent _onRespawn;

    GeneralTools::Event<>::Id _progressCompleted = 0;
    GeneralTools::Event<>::Id _spendUpdated = 0;
    GeneralTools::Event<>::Id _spendCompleted = 0;
    GeneralTools::Event<int, int>::Id _healthChanged = 0;
    GeneralTools::Event<>::Id _healthOver = 0;
    GeneralTools::Event<Engine::Collider*>::Id _zoneEnter = 0;
    GeneralTools::Event<Engine::Collider*>::Id _zoneExit = 0;
    GeneralTools::Event<Engine::Collider*>::Id _padEnter = 0;
    GeneralTools::Event<Engine::Collider*>::Id _padExit = 0;
    Engine::Ref<PointPurchaseInfo> _subscribedZone;
    Engine::Ref<InteractiveView> _subscribedPad;
    // Held weakly by the coin purchase loop: a station gone or torn down stops it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Scripts
