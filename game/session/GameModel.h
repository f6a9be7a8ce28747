#pragma once

#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplatePredicate.h"
#include "game/core/enums/MiningToolType.h"
#include "game/core/save/DateTime.h"
#include "game/presentation/fx/TextFX.h"
#include "game/session/GameModelBase.h"

namespace Game::Scripts {

class UnitContainer;
class UnitModel;
class PlayerComponent;
class MapModel;
class InputModel;
class TutorialModel;
class BasePointContainer;
class InteractableObjectContainer;
class DayCycle;
class NextLevelPointView;

// The hub of a session, reached through Models::Get<GameModel>(): money and resources, parameters and
// flags (through the base), the player and the three unit groups, the day/night cycle, play-time
// statistics, input on and off, and the start of the level once loading has finished.
class GameModel : public GameModelBase {
public:
    GameModel();
    ~GameModel() override;

    BaseModel* Init() override;
    BaseModel* Start() override;
    // Unless paused: the three unit groups, the day/night cycle, the play time, then the postponed actions.
    void Update(float deltaTime) override;

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    // Money and resources live in the current region's parameters (created when missing). They never go
    // negative: adding zero or less changes nothing, and spending more than is held changes nothing.
    void AddMoney(float amount);
    void SpendMoney(float amount);
    void AddResource(GameParamType type, float amount);
    void SpendResource(GameParamType type, float amount);
    bool IsEnough(GameParamType type, float needed);

    // Raises the tool's level parameter by one, then the player's mining component upgrades the tool.
    void UpgradeTools(MiningToolType tool);

    void InputOn();
    void InputOff();
    void Pause() { _pause = true; }
    void Unpause() { _pause = false; }

    // Shows a pooled effect at a world position under the map and returns it to the pool 5 seconds later
    // (counted on the map model, so removals wait while no map is placed). Each removal takes the oldest
    // effect shown. With a predicate the pool hands out the last parked effect that passes it.
    template <class TFx>
    TFx* ShowFx(const glm::vec3& position,
                const GeneralTools::Pooling::TemplatePredicate<TFx>& predicate = {}) {
        return ShowFxUnder<TFx>(FxParent(), position, predicate);
    }
    // The effect and, at the same position, a TextFX showing the text (two effects, two removals).
    template <class TFx>
    TFx* ShowFxWithText(const std::string& text, const glm::vec3& position) {
        TFx* fx = ShowFx<TFx>(position);
        if (TextFX* label = ShowFx<TextFX>(position)) {
            label->Init(text);
        }
        return fx;
    }
    // ShowFx under the screen UI's root instead of the map.
    template <class TFx>
    TFx* ShowUIFx(const glm::vec3& position) {
        return ShowFxUnder<TFx>(UIFxParent(), position, {});
    }

    // Called once when loading has finished: opens the HUD, starts the music, starts the current region's
    // level and looks for an unfinished tutorial.
    void OnLoaded();
    // The level is complete: reported, covered by the loading window, and the next region (the last one
    // again once the balance's last region is reached) is built, reported and saved.
    void LoadNexLevel();
    // The same region is built anew behind the loading window; nothing is reported complete or saved.
    void RestartLevel();
    // Offers the restart in the reset window; nothing calls it.
    void Reset();
    // Seconds of the loading window's simulated load at a level change.
    static constexpr float LEVEL_CHANGE_LOADING_SECONDS = 1.5f;
    // The player comes back after a death: at the map's spawn point, alive at full health, input on, and
    // a share of every resource of the balance lost (DropResourcesPercent of the stock, at least
    // MinDropResourcesAmount, at most the stock; not rounded).
    void RespawnPlayer();

    // The merge of a loaded snapshot's game model into this live one.
    void CopyFrom(const GameModel& source);

    void SpawnStaff() {}
    void InitPool() {}
    // Nothing in the game reacts to a flag change here yet; subscribed so that it can.
    void OnFlagChanged(GameFlag /*flag*/, bool /*active*/) {}
    // Counts down a minute of play and reports a level completion and start for it; nothing calls it.
    void IncLevelCounter(float deltaTime);

    const std::shared_ptr<UnitModel>& Player() const { return _player; }
    PlayerComponent* GetPlayerComponent() const { return _playerComponent; }
    const std::shared_ptr<UnitContainer>& PlayerContainer() const { return _playerContainer; }
    const std::shared_ptr<UnitContainer>& CustomerContainer() const { return _customerContainer; }
    const std::shared_ptr<UnitContainer>& SupportContainer() const { return _supportContainer; }
    const std::shared_ptr<MapModel>& Map() const { return _map; }
    bool PlayerInSafeArea() const { return _playerInSafeArea; }
    void SetPlayerInSafeArea(bool value) { _playerInSafeArea = value; }
    bool IsFirstSession() const { return _isFirstSession; }
    int FakeLevelId() const { return _fakeLevelId; }
    const DateTime& FirstSessionStart() const { return _firstSessionStart; }

    std::shared_ptr<Scripts::DayCycle> DayCycle;

    // Raised after the next level has been built, and when the point models of a map have been bound.
    GeneralTools::Event<> OnLoadNextLevel;
    GeneralTools::Event<> OnAllModelsCreated;

    static constexpr auto Fields() {
        return std::tuple_cat(
            GameModelBase::Fields(),
            std::tuple{FRONTIER_FIELD(GameModel, _tutorialId), FRONTIER_FIELD(GameModel, _tutorialStep),
                       FRONTIER_FIELD(GameModel, _last24SessionDay),
                       FRONTIER_FIELD(GameModel, _firstSessionStartStr),
                       FRONTIER_FIELD(GameModel, _fakeLevelId)});
    }

private:
    void InitPlayer();
    void CheckStartedSession();
    void IncPlayTime(float deltaTime);
    void StartGame();
    // Everything of the level goes: its per-level records and resources, units but the player, the map,
    // the stations' views and components (their records stay), objects, targets, coins and flying items.
    void ClearLevel();
    // The level flags of the map ask for the next level; unhooked when the level is cleared.
    void HookLevelFlags();
    void UnhookLevelFlags();
    // The player stands at the map's spawn point, alive and at full health.
    void PlacePlayerAtSpawn();
    void DropResourcesOnRespawn();
    void CheckTutorial();
    Engine::Transform* FxParent() const;
    static Engine::Transform* UIFxParent();
    template <class TFx>
    TFx* ShowFxUnder(Engine::Transform* parent, const glm::vec3& position,
                     const GeneralTools::Pooling::TemplatePredicate<TFx>& predicate) {
        TFx* fx = GeneralTools::Pooling::Pool::Pop<TFx>(parent, true, true, predicate);
        if (!fx) {
            return nullptr;
        }
        fx->CachedTransform()->SetPosition(position);
        Engine::Ref<TFx> shown(fx);
        _activeFx.push_back([shown] {
            if (TFx* alive = shown.Get()) {
                GeneralTools::Pooling::Pool::PushToPool<TFx>(alive);
            }
        });
        ScheduleFxRemoval();
        return fx;
    }
    void ScheduleFxRemoval();
    // Parks the oldest effect shown (when it still exists) and forgets it.
    void RemoveFx();

    std::shared_ptr<UnitContainer> _playerContainer;
    std::shared_ptr<UnitContainer> _customerContainer;
    std::shared_ptr<UnitContainer> _supportContainer;
    std::shared_ptr<BasePointContainer> _basePointContainer;
    std::shared_ptr<InteractableObjectContainer> _interactableObjectContainer;
    std::shared_ptr<UnitModel> _player;
    // Owned by the player unit, which lives for the whole run.
    PlayerComponent* _playerComponent = nullptr;
    std::shared_ptr<GameParam> _totalPlayTime;
    std::shared_ptr<MapModel> _map;
    std::shared_ptr<TutorialModel> _tutorialModel;
    std::shared_ptr<InputModel> _inputModel;
    // Effects shown and not yet returned, oldest first: each entry parks its effect in the pool.
    std::deque<std::function<void()>> _activeFx;
    DateTime _firstSessionStart;
    float _levelIncTimeout = 60;
    bool _playerInSafeArea = false;
    bool _isFirstSession = false;
    int _tutorialId = 0;
    int _tutorialStep = 0;
    int _last24SessionDay = 0;
    std::string _firstSessionStartStr;
    int _fakeLevelId = 0;
    bool _pause = false;
    GeneralTools::Event<GameFlag, bool>::Id _flagHandler = 0;
    std::vector<std::pair<Engine::Ref<NextLevelPointView>, GeneralTools::Event<>::Id>> _levelFlagHandlers;
};

}  // namespace Game::Scripts
