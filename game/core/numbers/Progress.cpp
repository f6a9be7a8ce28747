/*
 * Moves a current number towards a target and tells listeners when it arrives. Change scales its
 * delta by the factor, then normally hands over to CheckProgress, which reports a plain update,
 * wraps a looped progress or completes the other kind. The state gates that path: outside Active
 * neither of them does anything. The numbers are shared objects that can outlive the progress, so
 * each handler placed on them is recorded and taken off again in the destructor.
 */
#include "game/core/numbers/Progress.h"

#include "engine/core/Format.h"

namespace Game::Scripts {

Progress::Progress(std::shared_ptr<BigNumber> target, bool looped)
    : Progress(std::make_shared<BigNumber>(0.0f), std::move(target), looped) {}

Progress::Progress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target, bool looped)
    : _target(std::move(target)),
      _current(std::move(current)),
      _deltaK(std::make_shared<BigNumber>(1.0f)),
      _looped(looped) {
    Hook(_target, true);
}

Progress::Progress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target)
    : _target(std::move(target)),
      _current(std::move(current)),
      // Every change is multiplied by the factor, so this form needs one as much as the others.
      _deltaK(std::make_shared<BigNumber>(1.0f)) {
    Hook(_current, false);
    Hook(_target, false);
}

Progress::~Progress() {
    for (const auto& [number, id] : _hooks) {
        if (const auto alive = number.lock()) {
            alive->UpdatedEvent.Remove(id);
        }
    }
}

// The handler captures this, so its id is kept for removal; the weak pointer lets the number end
// before the progress does.
void Progress::Hook(const std::shared_ptr<BigNumber>& number, bool checkProgress) {
    const auto id = number->UpdatedEvent.Add([this, checkProgress] {
        if (checkProgress) {
            CheckProgress();
        } else {
            UpdatedEvent.Invoke();
        }
    });
    _hooks.emplace_back(number, id);
}

// The result is not clamped: 15 of 10 gives 1.5. Both zero cases are settled before the division.
float Progress::ProgressValue() const {
    const float current = CurrentValue();
    if (current == 0) {
        return 0;
    }
    const float target = TargetValue();
    if (target == 0) {
        return current > 0 ? 1.0f : 0.0f;
    }
    return current / target;
}

void Progress::Change(float delta, bool checkProgress) {
    if (_state != State::Active) {
        return;
    }
    _current->Change(_deltaK->Value() * delta);
    if (checkProgress) {
        CheckProgress();
    } else {
        UpdatedEvent.Invoke();
    }
}

void Progress::SetTargetValue(float target) {
    _target = std::make_shared<BigNumber>(target);
    CheckProgress();
}

// Works in every state and does not check completion itself, so a value beyond the target stays
// until the next check.
void Progress::SetValue(float value, bool update) {
    _current->SetValue(value);
    if (update) {
        UpdatedEvent.Invoke();
    }
}

Progress& Progress::Pause() {
    if (_state == State::Active) {
        SetState(State::Paused);
    }
    return *this;
}

Progress& Progress::Play() {
    if (_state == State::Completed || _state == State::Paused) {
        SetState(State::Active);
    }
    return *this;
}

Progress& Progress::Reset() {
    // Must come before the check, which returns at once unless the state is Active.
    _state = State::Active;
    _current->SetValue(0);
    CheckProgress();
    return *this;
}

void Progress::UpdateEvent() {
    Hook(_target, true);
}

void Progress::CopyFrom(const Progress& source) {
    _target->CopyFrom(*source._target);
    _current->CopyFrom(*source._current);
    _deltaK->CopyFrom(*source._deltaK);
    _looped = source._looped;
    // Comes last, so StateChangedEvent listeners already find the loaded numbers.
    SetState(source._state);
}

std::string Progress::ToString() const {
    return Engine::Format("{0} / {1}", _current->ToString(), _target->ToString());
}

void Progress::CheckProgress() {
    if (_state != State::Active) {
        return;
    }
    // With target 10 and current 8, a change of 5 gives 13: looped goes to 0, otherwise it is cut
    // to 10 and completed. A target of 0 counts as reached at 0.
    if (CurrentValue() < TargetValue()) {
        UpdatedEvent.Invoke();
        return;
    }
    if (_looped) {
        _current->SetValue(0);
    } else {
        _current->SetValue(TargetValue());
        SetState(State::Completed);
    }
    UpdatedEvent.Invoke();
    CompletedEvent.Invoke();
}

void Progress::SetState(State state) {
    if (state == _state) {
        return;
    }
    _state = state;
    StateChangedEvent.Invoke(state);
}

}  // namespace Game::Scripts
