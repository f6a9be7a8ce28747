// Days and nights in the running first region, played headless: the first day runs its balance length,
// night falls on the bus with its count, tiles and night objects hear it, and day comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/events/AppEventsProvider.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"
#include "game/session/DayCycle.h"
#include "game/world/InteractableObjectModel.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::DayTime;
using Game::Scripts::GameEvents;
using Game::Scripts::GameServices;
using Game::Scripts::InteractTrigger;
using GameSessionSupport::GameSession;
using GeneralTools::AppEventsProvider;

// Drives one running session over two borders, day to night and night to day, and checks around
// each that the cycle's state and the tiles' night flag agree. A bus handler notes the night and
// day posts as short texts, so one list proves both their order and that none came twice. After
// the start, time moves only through RunSeconds, by lengths read from the cycle and the balance
// data.
class DayNightTest : public testing::Test, public GameSession {};

TEST_F(DayNightTest, TheFirstDayEndsInNightOneAndTheNightInDayTwo) {
    StartGame();
    ASSERT_TRUE(Loaded());
    std::vector<std::string> posts;
    const auto handler = AppEventsProvider::Action().Add(
        [&posts](const GeneralTools::AppEvent& event, const GeneralTools::AppEventParameters& parameters) {
            if (event.Is(GameEvents::StartNight)) {
                posts.push_back("night " + parameters.at(0).Text());
            } else if (event.Is(GameEvents::StartDay)) {
                posts.push_back("day");
            }
        });
    auto& cycle = *TheGame()->DayCycle;
    const auto& data = TheGame()->Balance->DayCycleData;
    ASSERT_EQ(cycle.CurrentState(), DayTime::Day);
    EXPECT_FALSE(GameServices::Tiles().IsNight());

    // Time left from now, not the full length: the two runs below stop half a second before the
    // border and half a second after it.
    const float dayLeft = cycle.Duration();
    RunSeconds(dayLeft - 0.5f);
    EXPECT_EQ(cycle.CurrentState(), DayTime::Day);
    RunSeconds(1.0f);
    EXPECT_EQ(cycle.CurrentState(), DayTime::Night);
    EXPECT_TRUE(GameServices::Tiles().IsNight());
    EXPECT_EQ(posts, std::vector<std::string>{"night 1"});
    for (const auto& object : Objects()) {
        const auto* record = object ? object->Data() : nullptr;
        if (record && (record->OpenEvent == InteractTrigger::EveryNight ||
                       record->OpenEvent == InteractTrigger::FirstNight)) {
            EXPECT_TRUE(object->IsOpened) << "a night object opens at nightfall";
        }
    }

    // The day grows by one delta up to the cap, and half of it plus the transition makes the
    // night: 60 + 10 capped at 65, with a transition of 2, would give 34.5 s.
    const float night =
        data.TransitionTime + 0.5f * std::min(static_cast<float>(data.DayDuration) + data.DayDurationDelta,
                                              static_cast<float>(data.MaxDayDuration));
    EXPECT_FLOAT_EQ(cycle.FullDuration(), night);
    // Half a second of the night has already run, so this ends about one second into day two.
    RunSeconds(night + 0.5f);
    EXPECT_EQ(cycle.CurrentState(), DayTime::Day);
    EXPECT_EQ(cycle.CurrentDay(), 2);
    EXPECT_FALSE(GameServices::Tiles().IsNight());
    EXPECT_EQ(posts, (std::vector<std::string>{"night 1", "day"}));
    AppEventsProvider::Action().Remove(handler);
}

}  // namespace
