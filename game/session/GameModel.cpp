/*
 * Drives a session from setup to level changes. Init creates the unit groups, parameters and
 * starting money, Start looks up the other models and spawns the player, and OnLoaded builds the
 * first level. A level change or restart is ClearLevel followed by StartGame, with the same player
 * unit kept throughout. Money and resources are read and written through CurrentData, the current
 * region's record, while session counters and play time are parameters of the model itself. Models
 * looked up in Start may be null, so their users check them.
 */
#include "game/session/GameModel.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/FollowCamera.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/model/Models.h"
#include "framework/ui/GameUI.h"
#include "game/core/combat/TargetContainer.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/enums/ToolLevelParam.h"
#include "game/core/sounds/GameSounds.h"
#include "game/presentation/tutorial/TutorialModel.h"
#include "game/presentation/views/MapView.h"
#include "game/presentation/views/points/NextLevelPointView.h"
#include "game/session/CoinContainer.h"
#include "game/session/DayCycle.h"
#include "game/session/GameCamera.h"
#include "game/session/GameWindows.h"
#include "game/session/InputModel.h"
#include "game/session/MainGame.h"
#include "game/session/MapModel.h"
#include "game/session/ResourceContainer.h"
#include "game/session/save/GameSave.h"
#include "game/units/MobContainer.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"
#include "game/units/UnitModel.h"
#include "game/units/player/PlayerComponent.h"
#include "game/units/spawners/SpawnerComponents.h"
#include "game/world/BasePointContainer.h"
#include "game/world/InteractableObjectContainer.h"

namespace Game::Scripts {

using GeneralTools::AppEventsProvider;
using GeneralTools::Model::Models;

namespace {

// The seconds of play after which every session start reports the days since the first session.
constexpr int PLAY_TIME_FOR_DAY_REPORT = 3600;
// Play-time minutes are reported up to this many seconds of total play.
constexpr int PLAY_TIME_REPORT_LIMIT = 3660;
constexpr float LEVEL_COUNTER_SECONDS = 60;
// Seconds an effect stays before it goes back to the pool.
constexpr float FX_LIFETIME = 5;

}  // namespace

GameModel::GameModel() = default;

// Both kinds of handler capture this, so they are removed before the model goes. Flags belongs to
// the base class and is still alive while this body runs.
GameModel::~GameModel() {
    Flags.ChangedEvent().Remove(_flagHandler);
    UnhookLevelFlags();
}

GeneralTools::Model::BaseModel* GameModel::Init() {
    GameModelBase::Init();
    _playerContainer = std::make_shared<UnitContainer>();
    _customerContainer = std::make_shared<UnitContainer>();
    _supportContainer = std::make_shared<UnitContainer>();
    // ClearLevel cancels a respawn that is still pending, so this handler does not run for a level
    // that is gone.
    _playerContainer->SetRespawnHandler([this] { RespawnPlayer(); });
    UnitGroups::SetAllies(_supportContainer);
    UnitGroups::SetEnemies(_customerContainer);
    InteractableObjectModel::SetCharacterComponents(&MakeSpawnerComponent);
    CreateParam(GameParamType::SessionN, 0);
    // A new parameter starts at level 1, so the level is set to 0 explicitly; ClearLevel returns
    // it to the same value.
    CreateParam(GameParamType::MapOpenLevel, 0)->SetLevel(0);
    InitGameData();
    // The pointer is kept because IncPlayTime changes this parameter on every unpaused update.
    _totalPlayTime = CreateParam(GameParamType::TotalPlayTime, 0);
    // A fresh game starts with the balance's money.
    AddMoney(static_cast<float>(Balance->StartSoft) -
             CurrentData->GetParam(GameParamType::Soft, true)->Value());
    // CheckTutorial skips a step whose flag is set, so with all six set it starts nothing until
    // one of them is cleared.
    for (const auto flag : {GameFlag::TutorialStep1, GameFlag::TutorialStep2, GameFlag::TutorialStep3,
                            GameFlag::TutorialStep4, GameFlag::TutorialStep5, GameFlag::TutorialStep6}) {
        Flags.Set(flag);
    }
    return this;
}

GeneralTools::Model::BaseModel* GameModel::Start() {
    GameModelBase::Start();
    // Subscribed after Init has set the tutorial flags, so those changes do not reach the handler.
    _flagHandler =
        Flags.ChangedEvent().Add([this](GameFlag flag, bool active) { OnFlagChanged(flag, active); });
    _map = Models::Get<MapModel>();
    _tutorialModel = Models::Get<TutorialModel>();
    _inputModel = Models::Get<InputModel>();
    _basePointContainer = Models::Get<BasePointContainer>();
    _interactableObjectContainer = Models::Get<InteractableObjectContainer>();
    _playerInSafeArea = true;
    _playerContainer->Start();
    // Needs _inputModel from above, as InitPlayer hands the new player to it.
    InitPlayer();
    CheckStartedSession();
    GameWindows::InitUpgradeWindows();
    // Until this line DayCycle is null, which is why Update and ClearLevel test it. The type is
    // written with its namespace because the member of the same name hides it.
    DayCycle = std::make_shared<Scripts::DayCycle>(Balance->DayCycleData);
    return this;
}

void GameModel::InitPlayer() {
    _player = _playerContainer->SpawnPlayer();
    _playerComponent = _player ? _player->GetComponent<PlayerComponent>() : nullptr;
    UnitGroups::SetPlayer(_player);
    if (auto* camera = GameCamera::Instance()) {
        if (UnitView* view = _player ? _player->View() : nullptr) {
            // No look-at target is set, so the camera keeps the map yaw that the rig took in
            // GameCamera::Awake.
            camera->Follow(view->CachedTransform(), false);
        }
    }
    if (_inputModel) {
        _inputModel->SetPlayer(_player);
    }
}

void GameModel::CheckStartedSession() {
    const auto sessions = GetParam(GameParamType::SessionN, true);
    // A count of 0 marks the very first start, so the test must come before the increment below.
    // The date is saved as text, while _isFirstSession is not saved and holds for this run only.
    if (sessions->IntValue() == 0) {
        _firstSessionStart = DateTime::Now();
        _isFirstSession = true;
    }
    sessions->Change(1);
    const int secondsPlayed = static_cast<int>(_totalPlayTime->Value());
    if (secondsPlayed < PLAY_TIME_FOR_DAY_REPORT) {
        return;
    }
    // Equal day counts pass the test below, so several starts on the same day each report. With a
    // first start 3 whole days ago and 7200 seconds played, the event carries 3 days, 120 minutes
    // and the session count.
    const auto days = static_cast<int>(_firstSessionStart.WholeDaysUntil(DateTime::Now()));
    // A clock set back does not report the same days again.
    if (days < _last24SessionDay) {
        return;
    }
    _last24SessionDay = days;
    AppEventsProvider::TriggerEvent(GameEvents::Timer, {days, secondsPlayed / 60, sessions->IntValue()});
}

void GameModel::Update(float deltaTime) {
    if (_pause) {
        return;
    }
    _playerContainer->Update(deltaTime);
    _customerContainer->Update(deltaTime);
    _supportContainer->Update(deltaTime);
    if (DayCycle) {
        DayCycle->Update(deltaTime);
    }
    // Paused time is not counted, since Update has returned before this point.
    IncPlayTime(deltaTime);
    GameModelBase::Update(deltaTime);
}

// Compares the whole minute before and after the step: from 59.9 to 60.1 seconds it goes from 0 to
// 1 and minute 1 is reported. A step across several minutes reports only the newest one. The last
// report is minute 60, because 3660 seconds is already past the limit.
void GameModel::IncPlayTime(float deltaTime) {
    const float old = _totalPlayTime->Value();
    _totalPlayTime->Change(deltaTime);
    const int seconds = static_cast<int>(_totalPlayTime->Value());
    // One report at each new whole minute of total play, up to the first hour.
    if (seconds < PLAY_TIME_REPORT_LIMIT && static_cast<int>(old) / 60 != seconds / 60) {
        AppEventsProvider::TriggerEvent(GameEvents::Timer,
                                        {seconds / 60, GetParam(GameParamType::SessionN, true)->IntValue()});
    }
}

void GameModel::IncLevelCounter(float deltaTime) {
    _levelIncTimeout -= deltaTime;
    if (_levelIncTimeout > 0) {
        return;
    }
    const auto sessions = GetParam(GameParamType::SessionN, true);
    sessions->Change(1);
    AppEventsProvider::TriggerEvent(GameEvents::LevelComplete, {sessions->IntValue() - 1});
    AppEventsProvider::TriggerEvent(GameEvents::LevelStart, {sessions->IntValue()});
    _levelIncTimeout = LEVEL_COUNTER_SECONDS;
}

void GameModel::AddMoney(float amount) {
    AddResource(GameParamType::Soft, amount);
}

void GameModel::SpendMoney(float amount) {
    SpendResource(GameParamType::Soft, amount);
}

void GameModel::AddResource(GameParamType type, float amount) {
    if (amount > 0) {
        CurrentData->GetParam(type, true)->Change(amount);
    }
}

// Spending the exact stock is allowed: 5 from 5 leaves 0, while 6 from 5 changes nothing. No
// result tells the caller whether it was paid, so use IsEnough beforehand where that matters.
void GameModel::SpendResource(GameParamType type, float amount) {
    const auto param = CurrentData->GetParam(type, true);
    // No partial payment: what cannot be paid in full is not paid at all. A negative amount would add.
    if (amount >= 0 && param->Value() - amount >= 0) {
        param->Change(-amount);
    }
}

// Uses the same limit as SpendResource, so an amount that passes here can be spent. A missing
// parameter is created on the way, so the query can add an entry to the record.
bool GameModel::IsEnough(GameParamType type, float needed) {
    return CurrentData->GetParam(type, true)->Value() >= needed;
}

void GameModel::UpgradeTools(MiningToolType tool) {
    const GameParamType levelParam = ToolLevelParam(tool);
    // The fishing rod has no level of its own.
    if (levelParam == GameParamType::None) {
        return;
    }
    // ClearParam does not touch tool levels, so the upgrade outlasts a level change.
    CurrentData->GetParam(levelParam, true)->IncLevel();
}

void GameModel::InputOn() {
    if (_inputModel) {
        _inputModel->SetState(InputState::Play);
    }
}

void GameModel::InputOff() {
    if (_inputModel) {
        _inputModel->SetState(InputState::Pause);
    }
}

Engine::Transform* GameModel::FxParent() const {
    return _map ? _map->ViewTransform() : nullptr;
}

Engine::Transform* GameModel::UIFxParent() {
    return GeneralTools::UI::GameUI::Root();
}

void GameModel::ScheduleFxRemoval() {
    if (_map) {
        // One removal is scheduled for each effect. As the delay is the same for all, timers end
        // in the order the effects were shown: effects from seconds 0 and 2 go at 5 and 7, and
        // each timer can simply take the front entry.
        _map->StartInvoke(this, InvokeCallback::Bind<&GameModel::RemoveFx>(this), FX_LIFETIME);
    }
}

void GameModel::RemoveFx() {
    if (_activeFx.empty()) {
        return;
    }
    // The entry leaves the queue before it runs, so the queue is already consistent if parking the
    // effect leads to another one being shown.
    const auto park = std::move(_activeFx.front());
    _activeFx.pop_front();
    park();
}

void GameModel::OnLoaded() {
    GameWindows::OpenHud();
    if (GameSounds* sounds = GameSounds::Instance()) {
        sounds->PlayMusic(GameSoundType::MainTheme);
    }
    // The level is built before the tutorial check, because CanStart depends on what the current
    // map offers.
    StartGame();
    CheckTutorial();
}

void GameModel::LoadNexLevel() {
    // Reported before anything changes, so it carries the finished region and its level id.
    // StartGame raises the id later: completing region 2 with id 5 is followed by a LevelStart for
    // region 3 with id 6.
    AppEventsProvider::TriggerEvent(GameEvents::LevelComplete, {CurrentData->Region(), _fakeLevelId});
    GameWindows::EmulateLoading(LEVEL_CHANGE_LOADING_SECONDS);
    // After the last region the last one is played again.
    if (CurrentData->Region() < Balance->MaxLevel) {
        CurrentData->IncRegion();
    }
    ClearLevel();
    StartGame();
    OnLoadNextLevel.Invoke();
    // Saved last, so the save holds the new region with its cleared resources and not the finished
    // level.
    GameSave::Save();
}

// The region stays the same, but StartGame still raises _fakeLevelId and reports a LevelStart.
void GameModel::RestartLevel() {
    GameWindows::EmulateLoading(LEVEL_CHANGE_LOADING_SECONDS);
    ClearLevel();
    StartGame();
}

void GameModel::Reset() {
    GameWindows::OpenResetWindow();
}

void GameModel::ClearLevel() {
    // Done while the map still stands, so the handlers can be taken off flag views that still
    // exist.
    UnhookLevelFlags();
    CurrentData->ClearParam();
    if (DayCycle) {
        DayCycle->Reset();
    }
    // A death's pending return would warp the player back and cost it stock in the next level; the player's
    // and the allies' targets belong to the level being cleared.
    _playerContainer->CancelPendingRespawn();
    // The soldiers first: each takes its own character out of the allies group and parks its view.
    if (const auto mobs = Models::Get<MobContainer>()) {
        mobs->DestroyAll();
    }
    // The player's own container is left out on purpose of the level change: StartGame puts that
    // same unit at the next spawn point.
    _customerContainer->DestroyAll();
    _supportContainer->DestroyAll();
    if (_map) {
        _map->Destroy();
    }
    if (_basePointContainer) {
        _basePointContainer->UnbuildingAll();
    }
    if (_interactableObjectContainer) {
        _interactableObjectContainer->DestroyAll();
    }
    TargetContainer::Clear();
    if (const auto coins = Models::Get<CoinContainer>()) {
        coins->ClearAll();
    }
    if (const auto drops = Models::Get<ResourceContainer>()) {
        drops->ClearAll();
    }
    GetParam(GameParamType::MapOpenLevel, true)->SetLevel(0);
    if (Engine::Transform* flying = MainGame::ResourceContainer()) {
        // Runs from the last child to the first, so that a child leaving the list does not shift
        // those still to be visited.
        for (int i = flying->ChildCount() - 1; i >= 0; --i) {
            Engine::Scene::Destroy(flying->GetChild(i)->Owner());
        }
    }
}

void GameModel::HookLevelFlags() {
    if (!_basePointContainer) {
        return;
    }
    // Needs the views that InitViews has bound to the points. A point whose view is not a
    // NextLevelPointView gives a null cast and is skipped.
    for (const auto& point : _basePointContainer->GetPoints(PointType::NextLevel)) {
        auto* flag = dynamic_cast<NextLevelPointView*>(point->View());
        if (flag == nullptr) {
            continue;
        }
        const auto id = flag->OnNextLevelRequested.Add([this] { LoadNexLevel(); });
        // The reference is kept with the id so that UnhookLevelFlags can tell whether the view
        // still exists before touching its event.
        _levelFlagHandlers.emplace_back(Engine::Ref<NextLevelPointView>(flag), id);
    }
}

// May run more than once, as both ClearLevel and the destructor call it: the list is empty after
// the first run.
void GameModel::UnhookLevelFlags() {
    for (const auto& [flag, id] : _levelFlagHandlers) {
        if (NextLevelPointView* view = flag.Get()) {
            view->OnNextLevelRequested.Remove(id);
        }
    }
    _levelFlagHandlers.clear();
}

// The order matters: the map view comes first because it supplies the point views and the player's
// spawn point, and the level flags are hooked once the points have their views. OnAllModelsCreated
// is raised before the map's behaviors are set up. Input is switched on only after the player has
// been placed.
void GameModel::StartGame() {
    Flags.Clear(GameFlag::BlacksmithNPCSpawned);
    Flags.Clear(GameFlag::InstructorNPCSpawned);
    const int region = CurrentData->Region();
    if (_map) {
        _map->InitView(region);
    }
    MapView* mapView = _map ? _map->View() : nullptr;
    if (_basePointContainer && mapView != nullptr) {
        _basePointContainer->InitViews(mapView->BasePointViews(), region);
    }
    HookLevelFlags();
    OnAllModelsCreated.Invoke();
    if (_map) {
        _map->InitBehaviors();
    }
    PlacePlayerAtSpawn();
    InputOn();
    GameWindows::OnLevelStarted();
    // Raised before the LevelStart event below, so that each start is reported with its own
    // number, restarts included.
    ++_fakeLevelId;
    if (!Flags.Has(GameFlag::FirstSession)) {
        AppEventsProvider::TriggerEvent(GameEvents::FirstSession, {});
    }
    AppEventsProvider::TriggerEvent(GameEvents::GameStart, {});
    AppEventsProvider::TriggerEvent(GameEvents::LevelStart, {region, _fakeLevelId});
}

void GameModel::PlacePlayerAtSpawn() {
    if (!_player) {
        return;
    }
    MapView* view = _map ? _map->View() : nullptr;
    // Without a spawn point the player stays where it is but is still brought back to life below.
    if (Engine::Transform* spawn = view != nullptr ? view->PlayerSpawnPoint() : nullptr) {
        _player->SetPosition(spawn->Position());
    }
    _player->Respawn();
    // The camera starts on the player instead of gliding there from wherever it stood.
    if (auto* camera = GameCamera::Instance(); camera != nullptr && camera->FollowCamera() != nullptr) {
        // Must follow SetPosition, or the camera would jump to the place the player has just left.
        camera->FollowCamera()->Snap();
    }
}

void GameModel::RespawnPlayer() {
    PlacePlayerAtSpawn();
    if (_playerComponent) {
        _playerComponent->Respawn();
    }
    InputOn();
    // Comes last and concerns deaths only; a level start calls PlacePlayerAtSpawn directly and
    // costs no stock.
    DropResourcesOnRespawn();
}

void GameModel::DropResourcesOnRespawn() {
    for (const auto& resource : Balance->ResourceConfigs) {
        // With 10 percent and a minimum of 5, a stock of 200 loses 20, a stock of 30 loses 5
        // instead of 3, and a stock of 3 loses all 3.
        const float stock = CurrentData->GetParam(resource.ResourceType, true)->Value();
        float loss = std::max(Balance->DropResourcesPercent * stock / 100.0f,
                              static_cast<float>(Balance->MinDropResourcesAmount));
        // SpendResource refuses an amount above the stock, so without this cap a stock below the
        // minimum would lose nothing.
        loss = std::min(loss, stock);
        SpendResource(resource.ResourceType, loss);
    }
}

// Starts at most one tutorial, the first whose flag is not set. If that one cannot start on this
// map, the later ones are not tried either.
void GameModel::CheckTutorial() {
    static constexpr GameFlag STEPS[] = {GameFlag::TutorialStep1, GameFlag::TutorialStep2,
                                         GameFlag::TutorialStep3, GameFlag::TutorialStep4,
                                         GameFlag::TutorialStep5, GameFlag::TutorialStep6};
    for (int i = 0; i < 6; ++i) {
        if (Flags.Has(STEPS[i])) {
            continue;
        }
        // Ties the two enums together by position: STEPS[0] is tutorial type 1 and STEPS[5] is
        // type 6. A new step must keep both orders equal and raise the loop's limit.
        const auto type = static_cast<TutorialType>(i + 1);
        // A tutorial this map cannot run is left for later (the tutorial model says why).
        if (!_tutorialModel || !_tutorialModel->CanStart(type)) {
            return;
        }
        // The second tutorial teaches paying in and needs the starting money.
        if (STEPS[i] == GameFlag::TutorialStep2) {
            const float soft = CurrentData->GetParam(GameParamType::Soft, true)->Value();
            if (soft < static_cast<float>(Balance->StartSoft)) {
                // Tops up to the starting amount and no further: with StartSoft at 100 and 30
                // held, 70 is added.
                AddMoney(static_cast<float>(Balance->StartSoft) - soft);
            }
        }
        _tutorialModel->StartTutorial(type, 0, true);
        return;
    }
}

// Only the text form of the date is among the saved fields, so it is refreshed from the DateTime
// before each save.
void GameModel::OnBeforeSerialize() {
    GameModelBase::OnBeforeSerialize();
    _firstSessionStartStr = _firstSessionStart.ToText();
}

void GameModel::OnAfterDeserialize() {
    GameModelBase::OnAfterDeserialize();
    const auto parsed = DateTime::Parse(_firstSessionStartStr);
    if (!parsed) {
        // An unreadable date fails the load with a DataError instead of leaving a wrong first day
        // for the day report.
        throw Engine::DataError("_firstSessionStartStr: not a date: \"" + _firstSessionStartStr + "\"");
    }
    _firstSessionStart = *parsed;
}

// The date text is not copied, because OnBeforeSerialize writes it anew; the source must therefore
// have been through OnAfterDeserialize, which fills the DateTime. The player, unit groups and
// model links of the live object stay untouched by the lines here.
void GameModel::CopyFrom(const GameModel& source) {
    GameModelBase::CopyFrom(source);
    _firstSessionStart = source._firstSessionStart;
    _tutorialId = source._tutorialId;
    _tutorialStep = source._tutorialStep;
    _last24SessionDay = source._last24SessionDay;
    _fakeLevelId = source._fakeLevelId;
}

}  // namespace Game::Scripts
