/*
 * Counts the current phase down and swaps day and night when it runs out. Update drives it all: it
 * takes the step off, changes the phase if needed, then sends the clock text to the game services.
 * A change sets the state first and then the new length, so listeners at nightfall and daybreak
 * read the new phase.
 */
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

// Grows in a straight line up to the cap. With a DayDuration of 60, a delta of 10 and a maximum of
// 100, count 3 gives 90 and count 5 gives 100 instead of 110.
float DayCycle::DayLength(int day) const {
    const float grown =
        static_cast<float>(_data.DayDuration) + _data.DayDurationDelta * static_cast<float>(day);
    return std::min(grown, static_cast<float>(_data.MaxDayDuration));
}

namespace {

struct ClockReading {
    int Minutes = 0;
    int Seconds = 0;
};

// Both parts are cut, not rounded: 125.9 s gives 2 minutes and 5 seconds. Time below zero reads as
// 0.
ClockReading ReadClock(float secondsLeft) {
    const float left = std::max(secondsLeft, 0.0f);
    return {static_cast<int>(left / 60.0f), static_cast<int>(std::fmod(left, 60.0f))};
}

std::string FormatClock(ClockReading reading) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", reading.Minutes, reading.Seconds);
    return text.data();
}

}  // namespace

std::string DayCycle::ClockText(float secondsLeft) {
    return FormatClock(ReadClock(secondsLeft));
}

const std::string& DayCycle::Clock() {
    const ClockReading reading = ReadClock(_duration);
    // The stored values start at -1, which no reading can equal, so the first call always formats.
    if (reading.Minutes != _clockMinutes || reading.Seconds != _clockSeconds) {
        _clockMinutes = reading.Minutes;
        _clockSeconds = reading.Seconds;
        _clockText = FormatClock(reading);
    }
    return _clockText;
}

void DayCycle::Update(float deltaTime) {
    _duration -= deltaTime;
    // Exactly 0 s left still belongs to the old phase.
    if (_duration < 0.0f) {
        ChangeState();
    }
    GameServices::Current().ShowDayClock(Clock());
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
    // With a day length of 90 and a transition of 5, the night lasts 5 + 45 = 50 s.
    _duration = _fullDuration = _data.TransitionTime + 0.5f * DayLength(_currentDay);
    OnNightStart.Invoke(_currentDay);
    AppEventsProvider::TriggerEvent(GameEvents::StartNight, {_currentDay});
}

void DayCycle::DayStart() {
    // Goes out before the count rises, so its listeners get the number of the night that ended,
    // while OnDayStart gets the next one.
    OnNightFinish.Invoke(_currentDay);
    ++_currentDay;
    _duration = _fullDuration = DayLength(_currentDay) + _data.TransitionTime;
    OnDayStart.Invoke(_currentDay);
    AppEventsProvider::TriggerEvent(GameEvents::StartDay, {});
}

// Bypasses SetState on purpose of the count: DayStart would raise it and invoke OnNightFinish and
// OnDayStart, none of which happens here.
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
