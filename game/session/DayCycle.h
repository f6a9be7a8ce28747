#pragma once

#include <string>

#include "framework/events/Event.h"
#include "game/core/balance/DayCycleData.h"
#include "game/core/enums/DayTime.h"

namespace Game::Scripts {

// Days and nights of the current game. Each day is longer than the one before up to a cap; a night lasts
// half the day length of its count plus the transition. Nightfall posts StartNight with the day count on
// the app-wide bus, daybreak posts StartDay; the HUD's clock and dial follow through the game services.
class DayCycle {
public:
    // The first day: count 1, a full DayDuration left.
    explicit DayCycle(const DayCycleData& data);

    DayTime CurrentState() const { return _currentState; }
    int CurrentDay() const { return _currentDay; }
    // Seconds left in the current phase, and its whole length.
    float Duration() const { return _duration; }
    float FullDuration() const { return _fullDuration; }

    // deltaTime: seconds of scaled time. A step longer than what is left changes the phase once; the
    // overshoot is dropped, the new phase starts full.
    void Update(float deltaTime);
    // At a level clear: back to day (posting StartDay when it was night), count 0, a full DayDuration.
    void Reset();

    // "mm:ss" of whole minutes and whole seconds: 95.5 s shows 01:35.
    static std::string ClockText(float secondsLeft);

    // Raised with the day count at nightfall, at daybreak (the new count) and at the end of a night.
    GeneralTools::Event<int> OnNightStart;
    GeneralTools::Event<int> OnDayStart;
    GeneralTools::Event<int> OnNightFinish;

private:
    void ChangeState();
    void SetState(DayTime state);
    void NightStart();
    void DayStart();
    // The day length of a day count: DayDuration + delta x count, at most MaxDayDuration.
    float DayLength(int day) const;
    // ClockText of the time left, formatted again only when the minutes or seconds shown change (the
    // clock is asked for every frame).
    const std::string& Clock();

    DayCycleData _data;
    int _currentDay = 1;
    DayTime _currentState = DayTime::Day;
    float _duration = 0.0f;
    float _fullDuration = 0.0f;
    int _clockMinutes = -1;
    int _clockSeconds = -1;
    std::string _clockText;
};

}  // namespace Game::Scripts
