#include "game/session/DayCycle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "framework/events/AppEventsProvider.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"

namespace Game::Scripts {

using GeneralTools::AppEventsProvider;

DayCycle::DayCycle(const DayCycleData& data)
    : _data(data), _duration(static_cast<float>(data.DayDuration)), _fullDuration(_duration) {}

float DayCycle::DayLength(int day) const {
    const float grown =
        static_cast<float>(_data.DayDuration) + _data.DayDurationDelta * static_cast<float>(day);
    return std::min(grown, static_cast<float>(_data.MaxDayDuration));
}

std::string DayCycle::ClockText(float secondsLeft) {
    const float left = std::max(secondsLeft, 0.0f);
    const int minutes = static_cast<int>(left / 60.0f);
    const int seconds = static_cast<int>(std::fmod(left, 60.0f));
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", minutes, seconds);
    return text.data();
}

void DayCycle::Update(float deltaTime) {
    _duration -= deltaTime;
    if (_duration < 0.0f) {
        ChangeState();
    }
    GameServices::Current().ShowDayClock(ClockText(_duration));
}

void DayCycle::ChangeState() {
    SetState(_currentState == DayTime::Night ? DayTime::Day : DayTime::Night);
}

void DayCycle::SetState(DayTime state) {
    if (state == _currentState) {
        return;
    }
    _currentState = state;
    if (state == DayTime::Night) {
        NightStart();
    } else {
        DayStart();
    }
    GameServices::Current().TurnDayDial(state);
}

void DayCycle::NightStart() {
    _duration = _fullDuration = _data.TransitionTime + 0.5f * DayLength(_currentDay);
    OnNightStart.Invoke(_currentDay);
    AppEventsProvider::TriggerEvent(GameEvents::StartNight, {_currentDay});
}

void DayCycle::DayStart() {
    OnNightFinish.Invoke(_currentDay);
    ++_currentDay;
    _duration = _fullDuration = DayLength(_currentDay) + _data.TransitionTime;
    OnDayStart.Invoke(_currentDay);
    AppEventsProvider::TriggerEvent(GameEvents::StartDay, {});
}

void DayCycle::Reset() {
    if (_currentState != DayTime::Day) {
        _currentState = DayTime::Day;
        GameServices::Current().TurnDayDial(DayTime::Day);
        AppEventsProvider::TriggerEvent(GameEvents::StartDay, {});
    }
    _currentDay = 0;
    _duration = _fullDuration = static_cast<float>(_data.DayDuration);
}

}  // namespace Game::Scripts
