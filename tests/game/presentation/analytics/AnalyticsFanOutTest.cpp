// The analytics fan-out in the running game, headless: what the app-analytics and attribution stand-ins are
// asked, and in which order, when a game starts and when the level events are posted on the bus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/AppEventsProvider.h"
#include "framework/model/Models.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/analytics/AnalyticsModel.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::AnalyticsModel;
using Game::Scripts::AnalyticsRecorder;
using Game::Scripts::GameEvents;
using GameSessionSupport::GameSession;
using GeneralTools::AppEventParameter;
using GeneralTools::AppEventsProvider;
using Kind = AnalyticsRecorder::Kind;
using Service = AnalyticsRecorder::Service;

// One expected recorder entry, compared field by field. Event stays empty for the kinds that name
// no event, such as Init and Flush.
struct Expected {
    Service From;
    Kind What;
    std::string Event;
    AnalyticsRecorder::Parameters Values;
};

class AnalyticsFanOutTest : public testing::Test, public GameSession {
protected:
    // Looks the model up on each call instead of keeping a reference, so the tests first start the
    // game and then read its recorder.
    static AnalyticsRecorder& Recorder() {
        return GeneralTools::Model::Models::Get<AnalyticsModel>()->Recorder();
    }

    static void ExpectEntries(const std::vector<Expected>& expected) {
        const auto& entries = Recorder().Entries();
        // A wrong count leaves this helper at once, so the loop below cannot index past the
        // recorded entries.
        ASSERT_EQ(entries.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i) + " " + expected[i].Event);
            EXPECT_EQ(entries[i].From, expected[i].From);
            EXPECT_EQ(entries[i].What, expected[i].What);
            EXPECT_EQ(entries[i].Event, expected[i].Event);
            EXPECT_EQ(entries[i].Values, expected[i].Values);
        }
    }

    // The level goes under Fake_Id and the region under Id, both as numbers: AppLevel(1, 7) gives
    // Fake_Id 7 and Id 1. The pairs have to stand in the order in which they are sent.
    static AnalyticsRecorder::Parameters AppLevel(long long region, long long level) {
        return {{"Fake_Id", AppEventParameter(level)}, {"Id", AppEventParameter(region)}};
    }
    // The attribution side gets texts instead of numbers. The region goes under level_number and
    // the level under level_count, while level_random is "0" in each event.
    static AnalyticsRecorder::Parameters AttributionLevel(const char* region, const char* level) {
        return {{"level_number", AppEventParameter(region)},
                {"level_count", AppEventParameter(level)},
                {"level_random", AppEventParameter("0")}};
    }
};

TEST_F(AnalyticsFanOutTest, ANewGameReportsItsLevelStartToBothServicesAppFirstAndFlushed) {
    StartGame();
    // The level is read from the running game and not written here as a number, while the region
    // of a new game is expected to be 1.
    const int level = TheGame()->FakeLevelId();
    const std::string levelText = std::to_string(level);
    // The recorder is not cleared after the start, so the set-up calls of both services are part
    // of the list. The flush has to come straight after the app report, before attribution is
    // told.
    ExpectEntries({
        {Service::AppAnalytics, Kind::Obtain, "", {}},
        {Service::Attribution, Kind::Init, "", {}},
        {Service::Attribution, Kind::Start, "", {}},
        {Service::AppAnalytics, Kind::Report, "level_start", AppLevel(1, level)},
        {Service::AppAnalytics, Kind::Flush, "", {}},
        {Service::Attribution, Kind::Report, "level_start", AttributionLevel("1", levelText.c_str())},
    });
}

TEST_F(AnalyticsFanOutTest, TheLevelEventsOfANextRegionReportFinishThenStart) {
    StartGame();
    // Drops the set-up calls and the first level start, which leaves just the six entries caused
    // by the two posts below.
    Recorder().Clear();
    // What the level flag posts: the completion with the numbers taken before the region advances.
    AppEventsProvider::TriggerEvent(GameEvents::LevelComplete, {1, 7});
    // The numbers are those of the next region, so a report that took them from the running game
    // instead of the post would not match.
    AppEventsProvider::TriggerEvent(GameEvents::LevelStart, {2, 8});
    auto finish = AttributionLevel("1", "7");
    // Added at the end because the order of values counts. Only attribution gets the result; the
    // app report of the finish carries the same two values as a start.
    finish.emplace_back("result", AppEventParameter("win"));
    ExpectEntries({
        {Service::AppAnalytics, Kind::Report, "level_finish", AppLevel(1, 7)},
        {Service::AppAnalytics, Kind::Flush, "", {}},
        {Service::Attribution, Kind::Report, "level_finish", finish},
        {Service::AppAnalytics, Kind::Report, "level_start", AppLevel(2, 8)},
        {Service::AppAnalytics, Kind::Flush, "", {}},
        {Service::Attribution, Kind::Report, "level_start", AttributionLevel("2", "8")},
    });
}

// The number has to stay equal to that of GameEvents::LevelStart. If the two drift apart, the test
// no longer shows that the enumeration type is compared along with the value.
enum class OtherEnum { LevelStart = 19 };

TEST_F(AnalyticsFanOutTest, OtherPostsAndLevelPostsWithoutBothNumbersSendNothing) {
    StartGame();
    Recorder().Clear();
    AppEventsProvider::TriggerEvent(GameEvents::GameStart, {});
    AppEventsProvider::TriggerEvent(GameEvents::CollectMoney, {});
    // Has a parameter, so it shows that events are chosen by their kind and not by whether they
    // carry numbers.
    AppEventsProvider::TriggerEvent(GameEvents::StartNight, {3});
    // Same value as the level start, another enumeration.
    AppEventsProvider::TriggerEvent(OtherEnum::LevelStart, {1, 2});
    // One number short: a level report needs both the region and the level, and with fewer it is
    // left out whole instead of being sent in part.
    AppEventsProvider::TriggerEvent(GameEvents::LevelStart, {5});
    AppEventsProvider::TriggerEvent(GameEvents::LevelComplete, {});
    EXPECT_TRUE(Recorder().Entries().empty());
}

}  // namespace
