/*
 * Checks how day and night phases follow one another, how long they last and what they announce.
 * Each test of a cycle advances it with explicit time steps, then reads its state, the posts on
 * the event bus, or the dial and clock values kept by the fake services. The fixture's constructor
 * installs those services before a test creates its cycle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/enums/GameEvents.h"
#include "game/session/DayCycle.h"
#include "tests/game/core/FakeGameServices.h"

namespace {

using Game::Scripts::DayCycle;
using Game::Scripts::DayCycleData;
using Game::Scripts::DayTime;
using Game::Scripts::GameEvents;
using GeneralTools::AppEventParameters;
using GeneralTools::AppEventsProvider;

DayCycleData TableData() {
    DayCycleData data;
    data.DayDuration = 60;
    data.DayDurationDelta = 10;
    data.MaxDayDuration = 100;
    data.TransitionTime = 2;
    return data;
}

// The day/night posts on the bus: "night N" or "day".
class BusRecorder {
public:
    BusRecorder() {
        _id = AppEventsProvider::Action().Add(
            [this](const GeneralTools::AppEvent& event, const AppEventParameters& parameters) {
                if (event.Is(GameEvents::StartNight)) {
                    Posts.push_back("night " + parameters.at(0).Text());
                } else if (event.Is(GameEvents::StartDay)) {
                    Posts.push_back(parameters.empty() ? "day" : "day with parameters");
                }
            });
    }
    // The handler captures this, so it must be removed before the recorder goes away; a copy would
    // share the id and remove it too early.
    ~BusRecorder() { AppEventsProvider::Action().Remove(_id); }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    std::vector<std::string> Posts;

private:
    GeneralTools::AppEventsProvider::ActionEvent::Id _id;
};

class DayCycleTest : public testing::Test {
protected:
    DayCycleTest() : _services(std::make_shared<Game::Scripts::Testing::FakeGameServices>()) {
        Game::Scripts::GameServices::Install(_services);
    }

    // Runs the current phase out in one step past its end and returns its length.
    static float FinishPhase(DayCycle& cycle) {
        // Read before the update, since that switches the phase and FullDuration then describes
        // the next one.
        const float length = cycle.FullDuration();
        cycle.Update(cycle.Duration() + 0.01f);
        return length;
    }

    std::shared_ptr<Game::Scripts::Testing::FakeGameServices> _services;
};

TEST_F(DayCycleTest, PhasesGrowByDayUpToTheCapAndPostTheirChanges) {
    DayCycle cycle(TableData());
    BusRecorder bus;
    struct Phase {
        DayTime state;
        int day;
        float seconds;
    };
    // A day lasts min(60 + 10 * day, 100) and a night half of that, each plus 2 s of transition:
    // day 2 is 80 + 2 = 82, night 1 is 70 / 2 + 2 = 37. The cap is reached on day 4, so day 5
    // repeats 102 and 52. The first day is the exception, with the plain 60 and no transition.
    const std::vector<Phase> phases = {
        {DayTime::Day, 1, 60},  {DayTime::Night, 1, 37}, {DayTime::Day, 2, 82},  {DayTime::Night, 2, 42},
        {DayTime::Day, 3, 92},  {DayTime::Night, 3, 47}, {DayTime::Day, 4, 102}, {DayTime::Night, 4, 52},
        {DayTime::Day, 5, 102}, {DayTime::Night, 5, 52},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(testing::Message() << Engine::EnumName(phase.state) << " " << phase.day);
        EXPECT_EQ(cycle.CurrentState(), phase.state);
        EXPECT_EQ(cycle.CurrentDay(), phase.day);
        EXPECT_FLOAT_EQ(FinishPhase(cycle), phase.seconds);
    }
    EXPECT_EQ(bus.Posts, (std::vector<std::string>{"night 1", "day", "night 2", "day", "night 3", "day",
                                                   "night 4", "day", "night 5", "day"}));
    EXPECT_EQ(_services->DayDial.size(), phases.size());
    EXPECT_EQ(_services->DayDial.back(), DayTime::Day);
}

TEST_F(DayCycleTest, AFrameLongerThanThePhaseChangesItOnceAndStartsTheNextFull) {
    DayCycle cycle(TableData());
    BusRecorder bus;
    // The day takes 60 of the 500 s; the rest is dropped instead of running through more phases.
    cycle.Update(500.0f);
    EXPECT_EQ(cycle.CurrentState(), DayTime::Night);
    EXPECT_FLOAT_EQ(cycle.Duration(), 37.0f);
    EXPECT_EQ(bus.Posts, std::vector<std::string>{"night 1"});
}

TEST_F(DayCycleTest, ResetByDayPostsNothingAndByNightPostsDaybreak) {
    for (const bool atNight : {false, true}) {
        SCOPED_TRACE(atNight ? "night" : "day");
        DayCycle cycle(TableData());
        // 70 s ends day 1 (60) and 50 s ends night 1 (37), leaving day 2; in the night case 90 s
        // then ends day 2 (82).
        cycle.Update(70.0f);
        cycle.Update(50.0f);
        if (atNight) {
            cycle.Update(90.0f);
        }
        ASSERT_EQ(cycle.CurrentState(), atNight ? DayTime::Night : DayTime::Day);
        // The fake services are shared by both passes of the loop, so only the increase from here
        // on counts.
        const size_t dialTurns = _services->DayDial.size();
        BusRecorder bus;
        cycle.Reset();
        EXPECT_EQ(bus.Posts, atNight ? std::vector<std::string>{"day"} : std::vector<std::string>{});
        EXPECT_EQ(_services->DayDial.size(), dialTurns + (atNight ? 1 : 0));
        EXPECT_EQ(cycle.CurrentState(), DayTime::Day);
        EXPECT_EQ(cycle.CurrentDay(), 0);
        // The first day after a reset has no transition; night 0 uses the plain day length.
        EXPECT_FLOAT_EQ(FinishPhase(cycle), 60.0f);
        EXPECT_EQ(bus.Posts.back(), "night 0");
        // Night 0 is 60 / 2 + 2 = 32, and its end moves the count to day 1, which now has a
        // transition: 60 + 10 + 2 = 72.
        EXPECT_FLOAT_EQ(FinishPhase(cycle), 32.0f);
        EXPECT_EQ(cycle.CurrentDay(), 1);
        EXPECT_FLOAT_EQ(cycle.FullDuration(), 72.0f);
    }
}

TEST_F(DayCycleTest, TheClockShowsWholeMinutesAndSecondsLeft) {
    // Seconds are cut, not rounded, so 59.99 shows 00:59, and a negative time shows 00:00.
    const std::vector<std::pair<float, std::string>> cases = {{95.5f, "01:35"}, {0.9f, "00:00"},
                                                              {60.0f, "01:00"}, {59.99f, "00:59"},
                                                              {-0.5f, "00:00"}, {605.0f, "10:05"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DayCycle::ClockText(seconds), text) << seconds;
    }
    DayCycle cycle(TableData());
    cycle.Update(24.5f);
    EXPECT_EQ(_services->DayClock, "00:35");
    // The shown text follows every change of the seconds, and of the phase.
    const std::vector<std::pair<float, std::string>> steps = {
        {0.2f, "00:35"}, {0.4f, "00:34"}, {30.0f, "00:04"}, {5.0f, "00:37"}};
    // From 35.5 s the steps leave 35.3, 34.9 and 4.9; the last 5 s passes the end, so the clock
    // shows the full 37 s of night 1.
    for (const auto& [step, text] : steps) {
        cycle.Update(step);
        EXPECT_EQ(_services->DayClock, text) << step;
        EXPECT_EQ(_services->DayClock, DayCycle::ClockText(cycle.Duration()));
    }
}

}  // namespace
