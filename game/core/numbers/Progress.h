#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "game/core/numbers/BigNumber.h"

namespace Game::Scripts {

// A current/target pair: a countdown, a meter or a purchase progress. Changes are multiplied by the delta
// factor and count only while Active. A non-looped progress completes on reaching its target; a looped one
// wraps to 0 (dropping what went beyond) and raises CompletedEvent at every wrap.
class Progress {
public:
    enum class State { None = 0, Active = 1, Completed = 2, Paused = 3 };

    // The target is kept by reference: a change of it re-checks completion.
    Progress(std::shared_ptr<BigNumber> target, bool looped);
    Progress(float target, bool looped) : Progress(std::make_shared<BigNumber>(target), looped) {}
    Progress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target, bool looped);
    // The plain form: never looped; changes of either number only forward to UpdatedEvent.
    Progress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target);
    // An empty progress (target 0) for records that are filled from saved data.
    Progress() : Progress(0.0f, false) {}
    virtual ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    GeneralTools::Event<> UpdatedEvent;
    GeneralTools::Event<> CompletedEvent;
    GeneralTools::Event<State> StateChangedEvent;

    const std::shared_ptr<BigNumber>& DeltaK() const { return _deltaK; }
    const std::shared_ptr<BigNumber>& Target() const { return _target; }
    const std::shared_ptr<BigNumber>& Current() const { return _current; }
    State GetState() const { return _state; }
    bool IsCompleted() const { return _state == State::Completed; }
    bool IsPaused() const { return _state == State::Paused; }
    bool Looped() const { return _looped; }
    float CurrentValue() const { return _current->Value(); }
    float TargetValue() const { return _target->Value(); }
    double LeftValue() const {
        return static_cast<double>(TargetValue()) - static_cast<double>(CurrentValue());
    }
    // Current over target: 0 while the current value is 0; a reached target of 0 counts as full (1).
    float ProgressValue() const;

    // Only while Active: the current number changes by delta times the delta factor, then completion is
    // checked (or, without the check, only UpdatedEvent is raised).
    void Change(float delta, bool checkProgress);
    void Change(const BigNumber& delta) { Change(delta.Value(), true); }
    // Replaces the target by a new number of that value, then checks completion.
    void SetTargetValue(float target);
    void SetValue(float value, bool update);
    Progress& Pause();
    Progress& Play();
    // Back to Active (without StateChangedEvent) at 0, then checks completion.
    Progress& Reset();
    // Hooks the completion check to the target once more.
    void UpdateEvent();
    // Takes over a loaded progress: target, current and delta factor by value, the looped flag and the
    // state (with StateChangedEvent when it differs).
    void CopyFrom(const Progress& source);

    std::string ToString() const;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Progress, _target), FRONTIER_FIELD(Progress, _current),
                          FRONTIER_FIELD(Progress, _deltaK), FRONTIER_FIELD(Progress, _looped),
                          FRONTIER_FIELD(Progress, _state)};
    }

private:
    void CheckProgress();
    void SetState(State state);
    void Hook(const std::shared_ptr<BigNumber>& number, bool checkProgress);

    std::shared_ptr<BigNumber> _target;
    std::shared_ptr<BigNumber> _current;
    std::shared_ptr<BigNumber> _deltaK;
    bool _looped = false;
    State _state = State::Active;
    // Every handler this progress put on a number, removed when it ends so no number calls a dead progress.
    std::vector<std::pair<std::weak_ptr<BigNumber>, GeneralTools::Event<>::Id>> _hooks;
};

FRONTIER_ENUM(Progress::State, {Progress::State::None, "None"}, {Progress::State::Active, "Active"},
              {Progress::State::Completed, "Completed"}, {Progress::State::Paused, "Paused"})

}  // namespace Game::Scripts
