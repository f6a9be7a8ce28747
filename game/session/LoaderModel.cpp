#include "game/session/LoaderModel.h"

#include <exception>

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Font.h"
#include "framework/localization/Localization.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/interfaces/ArmySoldiers.h"
#include "game/core/numbers/MathModel.h"
#include "game/core/numbers/PrettyPrint.h"
#include "game/core/save/GameSettings.h"
#include "game/core/sounds/GameSounds.h"
#include "game/presentation/ads/AdModel.h"
#include "game/presentation/analytics/AnalyticsModel.h"
#include "game/presentation/tutorial/TutorialModel.h"
#include "game/session/AdGameServices.h"
#include "game/session/ArmyGameServices.h"
#include "game/session/CoinContainer.h"
#include "game/session/GameModel.h"
#include "game/session/GameWindows.h"
#include "game/session/InputModel.h"
#include "game/session/MapModel.h"
#include "game/session/ResourceContainer.h"
#include "game/session/TutorialGameServices.h"
#include "game/session/save/GameSave.h"
#include "game/units/MobContainer.h"
#include "game/units/UnitContainer.h"
#include "game/world/BasePointContainer.h"
#include "game/world/InteractableObjectContainer.h"

namespace Game::Scripts {

using GeneralTools::Model::Models;

namespace {

// The sprite sheets and the templates' assets are read over this many frames: read at once they would take
// longer than a frame.
constexpr int ASSET_LOAD_STEPS = 4;

LoaderState NextState(LoaderState state) {
    return state == LoaderState::Finished ? state : static_cast<LoaderState>(static_cast<int>(state) + 1);
}

// The live group takes the loaded group's units as they are.
void MergeUnits(UnitContainer* live, const UnitContainer* loaded) {
    if (live && loaded) {
        live->CopyFrom(*loaded);
    }
}

}  // namespace

LoaderModel::LoaderModel()
    : _stateWeights{{LoaderState::Started, 0.05f},
                    {LoaderState::InitializingComponents, 0.15f},
                    {LoaderState::LoadingSave, 0.3f},
                    {LoaderState::Finishing, 0.5f}} {}

GeneralTools::Model::BaseModel* LoaderModel::Start() {
    if (_state != LoaderState::None) {
        return this;
    }
    StartLoading();
    return BaseModel::Start();
}

void LoaderModel::StartLoading() {
    _progress = _stateWeights.at(LoaderState::Started);
    Run("GameSettings.Load", [] { GameSettings::Load(); });
    // Clicks and windows sound from the start, and the sources follow the settings just read.
    Run("GameSounds.Init", [] {
        if (GameSounds* sounds = GameSounds::Instance()) {
            sounds->Init();
        }
    });
    // The font, the sprite sheets and the templates' assets are read in steps of their own, before the
    // loading window is first drawn: read on first use (or all in the first frame) they would make one long
    // frame of it. The template registry then starts from assets already read. The Started stage's weight
    // is granted above, so these steps add nothing to the progress.
    Queue("Font.Load", [] { Engine::Font::Default(); });
    for (int part = 0; part < ASSET_LOAD_STEPS; ++part) {
        Queue("Assets.Load", [part] {
            Engine::Sprites::LoadPart(part, ASSET_LOAD_STEPS);
            GeneralTools::Pooling::TemplateRegistry::LoadAssetsPart(part, ASSET_LOAD_STEPS);
        });
    }
    Queue("OpenLoading", [this] {
        Run("TemplateRegistry.Init", [] { GeneralTools::Pooling::TemplateRegistry::Init(); });
        OpenLoading();
    });
    _state = LoaderState::Started;
}

void LoaderModel::OpenLoading() {
    _loadingWindow = GameWindows::OpenLoading(_progress);
}

void LoaderModel::Update(float /*deltaTime*/) {
    if (_state == LoaderState::None || _state == LoaderState::Finished) {
        return;
    }
    if (_loadingActions.empty()) {
        OnLoadingStateCompleted();
        return;
    }
    // Taken off the queue before it runs: a failing action must not stay at the head and run again.
    const NamedAction action = std::move(_loadingActions.front());
    _loadingActions.pop_front();
    Run(action.Name, action.Run);
    SetProgress(_progress + _loadingActionWeight);
}

void LoaderModel::SetProgress(float progress) {
    _progress = progress;
    GameWindows::UpdateLoading(_loadingWindow, _progress);
}

void LoaderModel::OnLoadingStateCompleted() {
    const LoaderState completed = _state;
    _state = NextState(_state);
    switch (completed) {
        case LoaderState::Started:
            StartInitializingComponents();
            break;
        case LoaderState::InitializingComponents:
            StartLoadingSave();
            break;
        case LoaderState::LoadingSave:
            StartFinishing();
            break;
        case LoaderState::Finishing:
            OnLoaded();
            break;
        default:
            break;
    }
    const auto weight = _stateWeights.find(_state);
    const float stateWeight = weight == _stateWeights.end() ? 0.0f : weight->second;
    _loadingActionWeight =
        _loadingActions.empty() ? stateWeight : stateWeight / static_cast<float>(_loadingActions.size());
}

void LoaderModel::Queue(std::string_view name, Action action) {
    _loadingActions.push_back({name, std::move(action)});
}

void LoaderModel::StartInitializingComponents() {
    Queue("GameBalance.Init", [] { GameBalance::Init(); });
    Queue("CreateModels", [] { CreateModels(); });
    Queue("InitPool", [] { GeneralTools::Pooling::Pool::Init(nullptr); });
    Queue("PrettyPrint.Init", [] { PrettyPrint::Init(); });
    Queue("InitLocalization", [] { InitLocalization(); });
}

void LoaderModel::StartLoadingSave() {
    Queue("LoadSave", [] { LoadSave(); });
    // The region's map is read, built as an asset and its navigation mesh made here, so that placing it
    // when loading ends is only the copy.
    Queue("MapTemplate.Read", [] {
        if (const auto name = MapAssetToPlace(); !name.empty()) {
            Engine::Templates::Find(name);
        }
    });
    Queue("MapAsset.Build", [] {
        if (const auto name = MapAssetToPlace(); !name.empty()) {
            Engine::Templates::LoadAsset(name);
        }
    });
    Queue("MapNavigation.Build", [] {
        if (const auto name = MapAssetToPlace(); !name.empty()) {
            MapModel::PrepareNavigation(name);
        }
    });
}

void LoaderModel::StartFinishing() {
    Queue("GameUI.Init", [] { GameWindows::Init(); });
    Queue("GameSave.Save", [] { GameSave::Save(); });
    Queue("Models.Start", [] { Models::Start(); });
}

std::string LoaderModel::MapAssetToPlace() {
    const auto game = Models::Get<GameModel>();
    return game ? MapModel::MapAssetName(game->GetCurrentRegion()) : std::string();
}

void LoaderModel::OnLoaded() {
    GameWindows::CloseLoading(_loadingWindow);
    LoadedEvent.Invoke();
}

void LoaderModel::Run(std::string_view name, const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Engine::Log::Error("Start-up step {0} failed: {1}", name, error.what());
    } catch (...) {
        Engine::Log::Error("Start-up step {0} failed", name);
    }
}

// The registration order is also the order in which the models start and update.
void LoaderModel::CreateModels() {
    Models::Add<MathModel>();
    Models::Add<GameModel>();
    Models::Add<MapModel>();
    Models::Add<InputModel>();
    Models::Add(std::make_shared<AdModel>(std::make_shared<AdGameServices>()));
    Models::Add<AnalyticsModel>();
    Models::Add(std::make_shared<TutorialModel>(std::make_shared<TutorialGameServices>()));
    Models::Add<BasePointContainer>();
    Models::Add<InteractableObjectContainer>();
    Models::Add<CoinContainer>();
    Models::Add<ResourceContainer>();
    Models::Add<MobContainer>();
    // The stations reach the soldiers through their seam.
    ArmySoldiers::Set(std::make_shared<ArmyGameServices>());
}

void LoaderModel::InitLocalization() {
    using GeneralTools::Localization::Localization;
    GameSettings::LanguageChangeEvent().Add([] { ApplyLanguage(); });
    Localization::LanguageChangedEvent().Add([] { GameWindows::UpdateLocalization(); });
    ApplyLanguage();
}

void LoaderModel::ApplyLanguage() {
    GeneralTools::Localization::Localization::ApplyLanguage(GameSettings::Instance().GetLanguage());
}

void LoaderModel::LoadSave() {
    if (!GameSave::Exists()) {
        GameSave::DeleteSave();
        return;
    }
    // An unreadable snapshot has been reported and kept aside by Load; the fresh models stay.
    const auto snapshot = GameSave::Load();
    if (!snapshot) {
        return;
    }
    const auto game = Models::Get<GameModel>();
    if (!game) {
        return;
    }
    game->CopyFrom(*snapshot->Game);
    if (const auto points = Models::Get<BasePointContainer>()) {
        points->CopyFrom(*snapshot->BasePointContainer);
    }
    MergeUnits(game->PlayerContainer().get(), snapshot->PlayerContainer.get());
    MergeUnits(game->SupportContainer().get(), snapshot->WaiterContainer.get());
    MergeUnits(game->CustomerContainer().get(), snapshot->CustomerContainer.get());
    GameSave::MarkRestoredInert(game->SupportContainer()->GetAll());
    GameSave::MarkRestoredInert(game->CustomerContainer()->GetAll());
}

}  // namespace Game::Scripts
