/*
 * Exercises the static event provider: a post records the event and its parameters as the last
 * event, then runs the subscribers held by Action() in the order they were added. Subscribers and
 * last event are shared by the whole process, so the fixture resets them around its tests.
 * Handlers append to the fixture's list, and comparing that list shows who was called and in what
 * order, also when a handler edits the subscriptions or posts again. The remaining tests cover how
 * identifiers match and how parameters turn into text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/AppEventsProvider.h"

namespace {

using GeneralTools::AppEvent;
using GeneralTools::AppEventParameters;
using GeneralTools::AppEventsProvider;

// The numbers matter: the nested test builds its labels from them, so "a3" means that the first
// handler saw Inner.
enum class TestEvents { None = 0, First = 1, Second = 2, Inner = 3 };
// Shares the value 1 with TestEvents::First on purpose, so a comparison by number alone would be
// caught.
enum class OtherEvents { First = 1 };

class AppEventsProviderTest : public testing::Test {
protected:
    void SetUp() override { AppEventsProvider::Reset(); }
    // Handlers capture the fixture or a test's locals by reference, so they have to be
    // unsubscribed before those go away.
    void TearDown() override { AppEventsProvider::Reset(); }
    std::vector<std::string> calls;
};

TEST_F(AppEventsProviderTest, PostWithoutSubscribersOnlyStoresLastEvent) {
    AppEventsProvider::TriggerEvent(TestEvents::First, {7, "text"});
    const auto& [action, parameters] = AppEventsProvider::LastEvent();
    EXPECT_TRUE(action.Is(TestEvents::First));
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].Integer(), 7);
    EXPECT_EQ(parameters[1].Text(), "text");
}

TEST_F(AppEventsProviderTest, SubscribersAreCalledInOrderAndTwiceWhenAddedTwice) {
    auto& action = AppEventsProvider::Action();
    action.Add([&](const AppEvent&, const AppEventParameters&) { calls.push_back("a"); });
    const auto handler = [&](const AppEvent&, const AppEventParameters&) { calls.push_back("b"); };
    action.Add(handler);
    // The id stands for this one subscription, not for the handler: removing it leaves the earlier
    // "b" in place.
    const auto second = action.Add(handler);
    AppEventsProvider::TriggerEvent(TestEvents::First, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));

    calls.clear();
    action.Remove(second);
    action.Remove(second);  // no longer there: nothing changes
    AppEventsProvider::TriggerEvent(TestEvents::First, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AppEventsProviderTest, DeliveryUsesTheListAsItStoodWhenThePostBegan) {
    auto& action = AppEventsProvider::Action();
    AppEventsProvider::ActionEvent::Id self = 0;
    // `self` is captured by reference because Add returns the id after the lambda has been built;
    // the handler reads it later, during the post.
    self = action.Add([&](const AppEvent&, const AppEventParameters&) {
        calls.push_back("self");
        action.Remove(self);
        action.Add([&](const AppEvent&, const AppEventParameters&) { calls.push_back("late"); });
    });
    action.Add([&](const AppEvent&, const AppEventParameters&) { calls.push_back("after"); });

    AppEventsProvider::TriggerEvent(TestEvents::First, {});
    // The handler that left is still called this time, the one that arrived is not, and the handlers
    // after the one that left still are.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after"}));

    calls.clear();
    AppEventsProvider::TriggerEvent(TestEvents::Second, {});
    // The first post removed "self" and appended "late" behind "after", and the second post walks
    // that new list.
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "late"}));
}

TEST_F(AppEventsProviderTest, NestedPostIsDeliveredCompletelyAndBecomesTheLastEvent) {
    auto& action = AppEventsProvider::Action();
    // The labels are appended to their letter: "a" + text makes GCC 12 warn falsely of overlap at -O3.
    action.Add([&](const AppEvent& event, const AppEventParameters&) {
        calls.push_back(std::string("a").append(std::to_string(event.Value())));
        // Reacting to First alone ends the recursion: the nested Inner event reaches this handler
        // too but posts nothing more.
        if (event.Is(TestEvents::First)) {
            AppEventsProvider::TriggerEvent(TestEvents::Inner, {});
        }
    });
    action.Add([&](const AppEvent& event, const AppEventParameters&) {
        calls.push_back(std::string("b").append(std::to_string(event.Value())));
    });
    AppEventsProvider::TriggerEvent(TestEvents::First, {});
    // The first handler logs a1 and posts Inner, which runs both handlers (a3, b3) before the
    // outer delivery goes on with b1.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a3", "b3", "b1"}));
    // Had the outer post stored its event after delivery, First would be the last event here.
    EXPECT_TRUE(AppEventsProvider::LastEvent().first.Is(TestEvents::Inner));
}

TEST_F(AppEventsProviderTest, IdentifiersOfAnotherEnumerationDoNotMatch) {
    const AppEvent event(OtherEvents::First);
    EXPECT_FALSE(event.Is(TestEvents::First));
    // As yields an empty optional for a foreign enumeration instead of converting the number.
    EXPECT_FALSE(event.As<TestEvents>().has_value());
    EXPECT_EQ(event.As<OtherEvents>(), OtherEvents::First);
}

TEST(AppEventParameterTest, TextFormsOfEachKind) {
    EXPECT_EQ(GeneralTools::AppEventParameter(3).Text(), "3");
    EXPECT_EQ(GeneralTools::AppEventParameter(TestEvents::Second).Text(), "2");
    EXPECT_EQ(GeneralTools::AppEventParameter(1.5f).Text(), "1.5");
    EXPECT_EQ(GeneralTools::AppEventParameter(true).Text(), "True");
    EXPECT_EQ(GeneralTools::AppEventParameter("reason").Text(), "reason");
    // Text is not parsed as a number; the caller gets an empty optional and has to check it.
    EXPECT_FALSE(GeneralTools::AppEventParameter("reason").Integer().has_value());
}

}  // namespace
