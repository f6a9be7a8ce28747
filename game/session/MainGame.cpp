/*
 * Builds the scene root and drives the game from it, frame by frame. CreateSceneRoot hangs the
 * containers under the root and hands them to the behaviour; Start copies them into one static
 * state, through which the rest of the game reaches them without holding the root. From then on
 * the loader's state is the switch: Update and LateUpdate both ask LoaderFinished before they
 * touch the windows, the models or the save.
 */
#include "game/session/MainGame.h"

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/model/Models.h"
#include "game/session/Cheats.h"
#include "game/session/GameModel.h"
#include "game/session/GameWindows.h"
#include "game/session/LoaderModel.h"
#include "game/session/save/GameSave.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MainGame)

namespace Game::Scripts {

namespace {

// Engine::EngineLoop::Reset() leaves a clean game: it also drops the scene root's containers.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { MainGame::ResetStatics(); });

}  // namespace

using GeneralTools::Model::Models;

namespace {
constexpr int TARGET_FRAME_RATE = 60;
}

MainGame::StaticState& MainGame::Statics() {
    static StaticState state;
    return state;
}

// Assigning a fresh state empties the published transforms and also puts Active back to true.
void MainGame::ResetStatics() {
    Statics() = StaticState{};
}

MainGame* MainGame::CreateSceneRoot() {
    auto* root = Engine::SceneObject::Create("MainGame");
    auto container = [root](const char* name) {
        return Engine::Ref<Engine::Transform>(
            Engine::SceneObject::Create(name, root->GetTransform())->GetTransform());
    };
    // The containers are assigned after the component is added, so Start has to run later than
    // this function: it copies the references once, and a container set afterwards would not be
    // published.
    auto* game = root->AddComponent<MainGame>();
    game->_unitsContainer = container("Units");
    game->_resourceContainer = container("Resources");
    game->_worldSpaceCanvas = container("WorldSpaceCanvas");
    game->_tutorialArrowContainer = container("TutorialArrow");
    game->_coinContainer = container("Coins");
    return game;
}

void MainGame::Start() {
    Engine::Time::SetVSync(false);
    Engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    auto& statics = Statics();
    statics.Root = Engine::Ref<Engine::Transform>(CachedTransform());
    statics.UnitsContainer = _unitsContainer;
    statics.WorldSpaceCanvas = _worldSpaceCanvas;
    statics.ResourceContainer = _resourceContainer;
    statics.TutorialArrowContainer = _tutorialArrowContainer;
    statics.CoinContainer = _coinContainer;
    _loader = Models::Add<LoaderModel>();
    if (!_loader) {
        return;
    }
    // Subscribed before the loader starts, because the event is raised a single time; the id is
    // kept so that OnDestroy can remove this handler.
    _loadedHandler = _loader->LoadedEvent.Add([this] { OnLoaded(); });
    _loader->Start();
}

bool MainGame::LoaderFinished() const {
    return _loader && _loader->State() == LoaderState::Finished;
}

void MainGame::Update() {
    if (!Active() || !_loader) {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    // The frame whose update ends the loading returns here as well, so tweens, models and windows
    // get their first update in the following frame.
    if (!LoaderFinished()) {
        _loader->Update(deltaTime);
        return;
    }
    Engine::Tweens::ManualUpdate(deltaTime, Engine::Time::UnscaledDeltaTime());
    Models::Update(deltaTime);
    GameWindows::Update(deltaTime);
    GameSave::Update(deltaTime);
    Cheats::Update();
}

void MainGame::LateUpdate() {
    if (!LoaderFinished()) {
        return;
    }
    GameWindows::LateUpdate();
}

void MainGame::OnLoaded() {
    if (const auto game = Models::Get<GameModel>()) {
        game->OnLoaded();
    }
}

void MainGame::OnDestroy() {
    // The loader stays registered after the scene; it must not call back into a destroyed root.
    if (_loader) {
        _loader->LoadedEvent.Remove(_loadedHandler);
    }
}

}  // namespace Game::Scripts
