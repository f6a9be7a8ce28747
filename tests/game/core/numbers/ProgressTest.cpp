/*
 * Drives a progress that moves a current value towards a target and reports updates, completion
 * and state changes through events. Both values are numbers that may be shared with other code, so
 * a change made directly to one of them also has to reach the progress. A recorder, attached after
 * the setup steps, captures the order of events, which the tests compare exactly. Pausing,
 * resetting, copying from loaded data and JSON are covered as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/core/numbers/GameProgress.h"

namespace {

using Game::Scripts::BigNumber;
using Game::Scripts::GameParamType;
using Game::Scripts::GameProgress;
using Game::Scripts::Progress;
using State = Progress::State;

// Records the events of a progress in the order they are raised.
struct Recorder {
    // The handlers capture this, so a recorder must not be copied or moved once built and must
    // outlive the last event of its progress.
    explicit Recorder(Progress& progress) {
        progress.UpdatedEvent.Add([this] { events.push_back("updated"); });
        progress.CompletedEvent.Add([this] { events.push_back("completed"); });
        progress.StateChangedEvent.Add(
            [this](State state) { events.push_back("state:" + Engine::EnumName(state)); });
    }
    std::vector<std::string> events;
};

// One call of Change: the starting value, the delta, whether to check for the target, and the
// value, state and exact event order expected afterwards.
struct ChangeCase {
    const char* name;
    bool looped;
    float current;
    float delta;
    bool check;
    float expectedCurrent;
    State expectedState;
    std::vector<std::string> expectedEvents;
};

class ProgressChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ProgressChangeTest, ChangeFromEightTowardsTen) {
    const auto& c = GetParam();
    GameProgress progress(GameParamType::Timer, 10.0f, c.looped);
    // The start value is set before the recorder is attached, so events from this step cannot show
    // up in the expected list.
    progress.SetValue(c.current, false);
    Recorder recorder(progress);
    progress.Change(c.delta, c.check);
    EXPECT_FLOAT_EQ(progress.CurrentValue(), c.expectedCurrent);
    EXPECT_EQ(progress.GetState(), c.expectedState);
    EXPECT_EQ(recorder.events, c.expectedEvents);
}

// From 8, a delta of 5 gives 13. With the check, a plain progress is clamped to 10 and its state
// changes before the updated and completed events go out. A looped one restarts at 0, not at the
// excess 3, and raises no state event because it stays Active. Without the check 13 simply stands.
INSTANTIATE_TEST_SUITE_P(
    Progresses, ProgressChangeTest,
    testing::Values(
        ChangeCase{"BelowTarget", false, 8, 1, true, 9, State::Active, {"updated"}},
        ChangeCase{"ReachesTargetAndCompletes",
                   false,
                   8,
                   5,
                   true,
                   10,
                   State::Completed,
                   {"state:Completed", "updated", "completed"}},
        ChangeCase{"LoopedWrapsToZeroDroppingTheExcess",
                   true,
                   8,
                   5,
                   true,
                   0,
                   State::Active,
                   {"updated", "completed"}},
        ChangeCase{"WithoutCheckPastTargetOnlyUpdates", false, 8, 5, false, 13, State::Active, {"updated"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressTest, CompletedOrPausedProgressIgnoresChanges) {
    GameProgress progress(GameParamType::Timer, 10.0f, false);
    progress.Change(10, true);
    ASSERT_TRUE(progress.IsCompleted());
    Recorder recorder(progress);
    // Neither call may raise an event: a completed progress takes no delta, and Pause does not
    // replace Completed.
    progress.Change(1, true);
    progress.Pause();  // Completed is not paused
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FLOAT_EQ(progress.CurrentValue(), 10);

    // Play brings even a Completed progress back to Active. The second call finds it Active and
    // raises nothing.
    progress.Play();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"state:Active"}));
    progress.Play();  // already Active
    progress.Pause();
    // Dropped while paused, so no "updated" follows "state:Paused".
    progress.Change(1, true);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"state:Active", "state:Paused"}));
}

TEST(ProgressTest, ResetIsSilentAboutItsState) {
    GameProgress progress(GameParamType::Timer, 2.0f, false);
    // 3 passes the target of 2, so the progress is already Completed when the recorder is
    // attached.
    progress.Change(3, true);
    Recorder recorder(progress);
    // The state goes from Completed back to Active without a state event; a listener learns of the
    // reset only through "updated".
    progress.Reset();
    EXPECT_EQ(progress.GetState(), State::Active);
    EXPECT_FLOAT_EQ(progress.CurrentValue(), 0);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"updated"}));
}

TEST(ProgressTest, ChangingTheSharedTargetRechecksCompletion) {
    auto target = std::make_shared<BigNumber>(10.0f);
    GameProgress progress(GameParamType::Progress, target, false);
    progress.Change(6, true);
    Recorder recorder(progress);
    // The current value 6 is now beyond the new target 5, so the progress completes without a call
    // of its own and the value is pulled down to 5.
    target->SetValue(5);
    EXPECT_TRUE(progress.IsCompleted());
    EXPECT_FLOAT_EQ(progress.CurrentValue(), 5);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"state:Completed", "updated", "completed"}));
}

TEST(ProgressTest, TargetOutlivingItsProgressCallsNothing) {
    auto target = std::make_shared<BigNumber>(10.0f);
    { GameProgress progress(GameParamType::Timer, target, false); }
    target->SetValue(3);  // would reach a destroyed progress if its hook stayed
    // The target's event list must be empty again, which shows that the progress took its hook off
    // when it was destroyed.
    EXPECT_EQ(target->UpdatedEvent.Count(), 0u);
}

TEST(ProgressTest, ProgressValue) {
    GameProgress progress(GameParamType::Timer, 4.0f, false);
    EXPECT_FLOAT_EQ(progress.ProgressValue(), 0);
    progress.Change(1, true);
    // 1 of 4 is 0.25, and 4 - 1 leaves 3.
    EXPECT_FLOAT_EQ(progress.ProgressValue(), 0.25f);
    EXPECT_DOUBLE_EQ(progress.LeftValue(), 3);

    // A target of 0 is reached at once; the quotient must not divide by zero.
    GameProgress empty(std::make_shared<BigNumber>(2.0f), std::make_shared<BigNumber>(0.0f));
    EXPECT_FLOAT_EQ(empty.ProgressValue(), 1);
    // With a target of 0 the current value decides: 2 above gives 1, while a fresh progress at 0
    // gives 0.
    EXPECT_FLOAT_EQ(GameProgress(GameParamType::Timer, 0.0f, false).ProgressValue(), 0);
}

TEST(ProgressTest, PlainFormHasADeltaFactorAndForwardsChanges) {
    auto current = std::make_shared<BigNumber>(0.0f);
    auto target = std::make_shared<BigNumber>(10.0f);
    GameProgress progress(current, target);
    ASSERT_NE(progress.DeltaK(), nullptr);
    EXPECT_FLOAT_EQ(progress.DeltaK()->Value(), 1);
    EXPECT_FALSE(progress.Looped());
    int updates = 0;
    progress.UpdatedEvent.Add([&] { ++updates; });
    // Changing either number directly, from outside the progress, raises one update each, hence 2.
    target->SetValue(12);
    current->SetValue(1);
    EXPECT_EQ(updates, 2);
    // The delta is multiplied by the factor 1 and added to the current 1, giving 3.
    progress.Change(2, true);
    EXPECT_FLOAT_EQ(progress.CurrentValue(), 3);
}

TEST(ProgressTest, CopyFromTakesLoadedValuesAndState) {
    GameProgress live(GameParamType::Timer, 10.0f, false);
    Recorder recorder(live);
    GameProgress loaded(GameParamType::Timer, 20.0f, true);
    loaded.Change(7, true);
    loaded.Pause();
    // Target, current value, looping and state are all taken over, yet the two changed numbers
    // together raise a single "updated".
    live.CopyFrom(loaded);
    EXPECT_FLOAT_EQ(live.TargetValue(), 20);
    EXPECT_FLOAT_EQ(live.CurrentValue(), 7);
    EXPECT_TRUE(live.Looped());
    EXPECT_TRUE(live.IsPaused());
    // The target change re-checks completion (still below target); the state arrives last.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"updated", "state:Paused"}));
    EXPECT_EQ(live.ToString(), "7 / 20");
}

TEST(ProgressTest, JsonRoundTrip) {
    GameProgress progress(GameParamType::PlayerLevel, 30.0f, false);
    progress.Change(12, true);
    const auto text = Engine::ToJsonText(progress);
    // The first 11 characters are the opening brace, the quoted key and its colon, so the target
    // has to be the first field written.
    EXPECT_EQ(text.substr(0, 11), R"({"_target":)");
    GameProgress read;
    Engine::FromJsonText(text, read);
    EXPECT_EQ(read.Type(), GameParamType::PlayerLevel);
    EXPECT_FLOAT_EQ(read.TargetValue(), 30);
    EXPECT_FLOAT_EQ(read.CurrentValue(), 12);
    EXPECT_EQ(read.GetState(), State::Active);
}

}  // namespace
