#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseModel.h"
#include "game/session/LoaderState.h"

namespace Game::Scripts {

class LoadingWindow;

// The staged start-up. Each stage queues its start-up actions; the loader runs one action per update and
// moves to the next stage, in an update of its own, once the queue is empty. Each stage's weight is
// spread evenly over its actions, and the sum of the weights granted so far is the loading bar's fill.
// An action that fails is reported and dropped, so loading always reaches its end.
class LoaderModel : public GeneralTools::Model::BaseModel {
public:
    using Action = std::function<void()>;

    LoaderModel();

    // Starts loading; a second start does nothing.
    BaseModel* Start() override;
    // Runs at most one start-up action (deltaTime is not used). Nothing before the start or once finished.
    void Update(float deltaTime) override;

    LoaderState State() const { return _state; }
    float Progress() const { return _progress; }

    // Raised once, when loading ends.
    GeneralTools::Event<> LoadedEvent;

    // The action of the LoadingSave stage: merges the stored snapshot into the registered models (the game
    // model, the point container, the unit groups). Without a snapshot, or with one that cannot be read,
    // the fresh models stay.
    static void LoadSave();

private:
    void StartLoading();
    void OpenLoading();
    void OnLoadingStateCompleted();
    void StartInitializingComponents();
    void StartLoadingSave();
    void StartFinishing();
    void OnLoaded();
    // Runs one action; a failure is logged with the action's name and loading goes on.
    void Run(std::string_view name, const Action& action);
    void Queue(std::string_view name, Action action);
    void SetProgress(float progress);

    static void CreateModels();
    // The map template that the game model places when loading ends (the loaded game's region); empty
    // without a game model.
    static std::string MapAssetToPlace();
    static void InitLocalization();
    static void ApplyLanguage();

    struct NamedAction {
        std::string_view Name;
        Action Run;
    };

    const std::map<LoaderState, float> _stateWeights;
    Engine::Ref<LoadingWindow> _loadingWindow;
    std::deque<NamedAction> _loadingActions;
    float _loadingActionWeight = 0;
    float _progress = 0;
    LoaderState _state = LoaderState::None;
};

}  // namespace Game::Scripts
