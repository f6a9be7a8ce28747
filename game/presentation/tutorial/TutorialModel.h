#pragma once

#include <memory>
#include <typeinfo>

#include "framework/events/AppEventsProvider.h"
#include "framework/events/Event.h"
#include "framework/model/BaseModel.h"
#include "framework/ui/BaseUI.h"
#include "game/core/enums/GameFlag.h"
#include "game/presentation/tutorial/ITutorialGame.h"
#include "game/presentation/tutorial/TutorialStepsBase.h"
#include "game/presentation/tutorial/TutorialType.h"

namespace Game::Scripts {

class TutorialArrowModel;
class TutorialWindow;

// Runs at most one tutorial at a time: starts it, ends its steps on what they wait for (bus events, button
// clicks, windows opened or closed, finished tasks, taps) and drops it when its last step has ended.
class TutorialModel : public GeneralTools::Model::BaseModel {
public:
    // Seconds of real time under which a press and release count as a tap.
    static constexpr float TAP_TIME = 0.5f;

    // game: what the tutorials ask of the running game; without it no tutorial starts.
    explicit TutorialModel(std::shared_ptr<ITutorialGame> game = nullptr);
    ~TutorialModel() override;

    BaseModel* Start() override;
    BaseModel* End() override;

    // Whether StartTutorial would start the tutorial now: none runs, the type has a tutorial and the map
    // holds its targets (a missing target is logged as a warning).
    bool CanStart(TutorialType tutorialType);
    // Starts the tutorial at the step, unless CanStart says no; returns whether it started.
    bool StartTutorial(TutorialType tutorialType, int step, bool blockedButtons);
    void FinishStep() { OnStepFinished(); }

    // Whether a tutorial runs (the HUD keeps its overlay while one does).
    bool IsActive() const { return _isActive; }
    TutorialStepsBase* Steps() const { return _steps.get(); }
    TutorialArrowModel* GetTutorialArrowModel() const { return _tutorialArrowModel.get(); }
    TutorialWindow* Window() const;

    void OnTaskFinished(int id);
    // A pointer press (true) and release (false): a release within TAP_TIME ends a tap step.
    void CheckTap(bool pressed);
    void OnHideDelayTips();
    // Puts the advertising front end's interstitial pause back to its full length.
    void ResetInterDelay();

    // The flag that marks the tutorial finished.
    static GameFlag FlagOf(TutorialType tutorialType);

    GeneralTools::Event<> TutorEnd;

private:
    struct Subscriptions {
        GeneralTools::AppEventsProvider::ActionEvent::Id Action = 0;
        GeneralTools::Event<>::Id AnyButton = 0;
        GeneralTools::Event<GeneralTools::UI::BaseUI*>::Id Opened = 0;
        GeneralTools::Event<GeneralTools::UI::BaseUI*>::Id Closed = 0;
    };

    std::shared_ptr<TutorialStepsBase> Create(TutorialType tutorialType);
    void Subscribe();
    static void Unsubscribe(const Subscriptions& subscriptions);
    void OnAction(const GeneralTools::AppEvent& event);
    void OnButtonClicked();
    void OnWindow(GeneralTools::UI::BaseUI* window, TutorialNextStepCondition condition);
    void OnStepFinished();
    void OnFinished();
    bool Awaits(TutorialNextStepCondition condition) const;

    std::shared_ptr<ITutorialGame> _game;
    Engine::Ref<TutorialWindow> _tutorial;
    std::shared_ptr<TutorialArrowModel> _tutorialArrowModel;
    std::shared_ptr<TutorialStepsBase> _steps;
    Subscriptions _subscriptions;
    double _tapStartTime = 0.0;
    bool _isActive = false;
};

}  // namespace Game::Scripts
