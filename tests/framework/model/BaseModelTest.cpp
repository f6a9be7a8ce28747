/*
 * Tests a model that owns a list of components and a list of delayed callbacks, both driven by
 * Update. Helper components write their lifecycle calls to a log or change the list while it is
 * being walked, which pins down the order of calls and what happens to neighbours. The delayed
 * callbacks are checked by feeding chosen time steps and recording what fired after each.
 * Components are keyed by exact type, so tests that need two recorders side by side use a derived
 * type for one of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/model/BaseComponentOf.h"
#include "framework/model/BaseModel.h"

namespace BaseModelTestTypes {

// A model whose two callbacks leave a letter in `Fired`, so the order of firing can be read from
// the list.
class UnitModel : public GeneralTools::Model::BaseModel {
public:
    std::vector<std::string> Fired;
    int OwnEnds = 0;
    void FireA() { Fired.push_back("A"); }
    void FireB() { Fired.push_back("B"); }
    // Counts the call and then forwards it; the components get their End through the base version.
    BaseModel* End() override {
        ++OwnEnds;
        return BaseModel::End();
    }
};

// Writes each lifecycle call with its label to a log shared by several components, which makes
// their relative order visible.
class Recording : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    Recording(UnitModel* model, std::string label, std::vector<std::string>* log)
        : BaseComponentOf(model), Label(std::move(label)), Log(log) {}
    void Start() override { Log->push_back(Label + ".Start"); }
    void Update(float) override { Log->push_back(Label + ".Update"); }
    void End() override { Log->push_back(Label + ".End"); }
    std::string Label;
    // Borrowed from the test, so the vector has to be alive whenever one of the calls above is
    // made.
    std::vector<std::string>* Log;
};
// Behaves like its base but has another exact type, so both can sit in one model and lookups can
// be told apart.
class DerivedRecording : public Recording {
public:
    using Recording::Recording;
};

// Changes the list it is walked from.
class Meddler : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    Meddler(UnitModel* model, std::function<void()> onUpdate) : BaseComponentOf(model), _onUpdate(onUpdate) {}
    void Update(float) override { _onUpdate(); }

private:
    std::function<void()> _onUpdate;
};

// A component without per-frame work of its own.
class Idle : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    using BaseComponentOf::BaseComponentOf;
};

}  // namespace BaseModelTestTypes

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using GeneralTools::Model::BaseModel;
using GeneralTools::Model::InvokeCallback;
using namespace BaseModelTestTypes;

TEST(BaseModelTest, RefusesASecondComponentOfTheSameExactType) {
    auto model = std::make_shared<UnitModel>();
    std::vector<std::string> log;
    auto first = model->AddComponent(std::make_shared<Recording>(model.get(), "first", &log));
    // Created after the first component was added, so the message found below belongs to the
    // refusal of the second.
    LogCapture capture;
    auto second = std::make_shared<Recording>(model.get(), "second", &log);
    // The return value does not reveal the refusal: a caller gets its own component back although
    // the model does not hold it.
    EXPECT_EQ(model->AddComponent(second), second) << "the rejected component is returned";
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "BaseModelTestTypes::UnitModel already has component of type "
                                 "BaseModelTestTypes::Recording"));
    EXPECT_EQ(model->ComponentList().size(), 1u);
    EXPECT_EQ(model->GetComponent<Recording>(), first.get());
    EXPECT_EQ(first->Model(), model.get());
    // Asking through the untyped base must give the same model as the typed accessor used one line
    // earlier.
    EXPECT_EQ(static_cast<GeneralTools::Model::BaseComponent&>(*first).Model(), model.get());
}

TEST(BaseModelTest, ComponentsAreFoundByTheirExactTypeOnly) {
    auto model = std::make_shared<UnitModel>();
    std::vector<std::string> log;
    model->AddComponent(std::make_shared<DerivedRecording>(model.get(), "derived", &log));
    // A derived component does not answer for its base type, unlike a lookup through dynamic_cast.
    EXPECT_EQ(model->GetComponent<Recording>(), nullptr);
    EXPECT_NE(model->GetComponent<DerivedRecording>(), nullptr);
    EXPECT_EQ(model->RemoveComponent<Recording>(), nullptr);

    // Accepted even though a DerivedRecording is present, since only the exact type counts as a
    // duplicate.
    model->AddComponent(std::make_shared<Recording>(model.get(), "base", &log));
    const auto removed = model->RemoveComponent<Recording>();
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Label, "base");
    // Whoever removes a component has to call End on it if it needs one; RemoveAllComponents
    // differs here and does so itself.
    EXPECT_TRUE(log.empty()) << "removing does not end the component";
}

TEST(BaseModelTest, LifecycleReachesComponentsInOrder) {
    auto model = std::make_shared<UnitModel>();
    std::vector<std::string> log;
    model->AddComponents({std::make_shared<Recording>(model.get(), "a", &log),
                          std::make_shared<DerivedRecording>(model.get(), "b", &log)});
    model->Start();
    model->Update(0.1f);
    model->End();
    EXPECT_EQ(model->ComponentList().size(), 2u) << "End keeps the components";
    model->RemoveAllComponents();
    EXPECT_TRUE(model->ComponentList().empty());
    // End shows up twice per component: once from the model's End, which keeps them in the list,
    // and once from RemoveAllComponents.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.End", "b.End",
                                             "a.End", "b.End"}));
    EXPECT_EQ(model->OwnEnds, 1) << "removing the components ends them, not the model";
}

TEST(BaseModelTest, UpdateWalkReachesComponentsAddedDuringIt) {
    auto model = std::make_shared<UnitModel>();
    std::vector<std::string> log;
    UnitModel* raw = model.get();
    bool added = false;
    // The callback captures the raw pointer; a shared pointer held by the model's own component
    // would form a cycle and keep both alive.
    model->AddComponent(std::make_shared<Meddler>(raw, [&] {
        if (!added) {
            added = true;
            raw->AddComponent(std::make_shared<Recording>(raw, "added", &log));
        }
    }));
    model->Update(0.1f);
    // A walk over a copy of the list, or up to a length read beforehand, would leave this log
    // empty.
    EXPECT_EQ(log, std::vector<std::string>{"added.Update"});
}

TEST(BaseModelTest, RemovingDuringTheWalkPassesOverTheComponentBehindAndKeepsTheRestInStep) {
    auto model = std::make_shared<UnitModel>();
    std::vector<std::string> log;
    UnitModel* raw = model.get();
    int updates = 0;
    model->AddComponent(std::make_shared<Idle>(raw));
    model->AddComponent(std::make_shared<Meddler>(raw, [&] {
        log.push_back("remover");
        // Acts in the second update, so the first one shows the undisturbed order and the third
        // the order after the removal.
        if (++updates == 2) {
            raw->RemoveComponent<Idle>();
        }
    }));
    model->AddComponent(std::make_shared<Recording>(raw, "worker", &log));
    for (int i = 0; i < 3; ++i) {
        model->Update(0.1f);
    }
    // Second update: [idle, remover, worker] loses the idle one while the remover runs, so the worker moves
    // into the remover's slot and is passed over. Third: both are reached in their new places.
    EXPECT_EQ(log,
              (std::vector<std::string>{"remover", "worker.Update", "remover", "remover", "worker.Update"}));
}

// Invocations scheduled together and counted down by updates of the given lengths; each row lists, per
// update, what fired.
struct InvokeCase {
    // Used as the test's name, so it must be unique and free of spaces.
    const char* Name;
    // At most two entries, because the test has two callbacks to pair them with by index.
    std::vector<float> Seconds;  // FireA for the first, FireB for the second
    std::vector<float> Updates;
    std::vector<std::string> FiredAfterEach;
};

class BaseModelInvokeTest : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(BaseModelInvokeTest, CountsDownAndFiresAtMostOnePerUpdate) {
    const InvokeCase& row = GetParam();
    auto model = std::make_shared<UnitModel>();
    // The same two callbacks are bound for all rows; a row with a single duration leaves the
    // second unscheduled.
    const std::vector<InvokeCallback> callbacks{InvokeCallback::Bind<&UnitModel::FireA>(model.get()),
                                                InvokeCallback::Bind<&UnitModel::FireB>(model.get())};
    for (size_t i = 0; i < row.Seconds.size(); ++i) {
        model->StartInvoke(this, callbacks[i], row.Seconds[i]);
    }
    std::vector<std::string> fired;
    for (float dt : row.Updates) {
        // Cleared before each update, so that `Fired` holds what this one step set off and not the
        // sum so far.
        model->Fired.clear();
        model->Update(dt);
        std::string text;
        for (const auto& f : model->Fired) {
            text += f;
        }
        // An empty string is a result too: it records an update in which nothing fell due.
        fired.push_back(text);
    }
    EXPECT_EQ(fired, row.FiredAfterEach);
}

// A firing ends the countdown for that update, so entries behind it lose no time. With 1.0 and
// 0.1, a step of 0.2 leaves 0.8 and fires B; the step of 0.9 then fires A. For 0.25, three steps
// of 0.1 leave 0.15, 0.05 and then less than zero, so the third one fires.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseModelInvokeTest,
    ::testing::Values(InvokeCase{"SecondNotCountedWhileFirstFires", {0.1f, 0.1f}, {0.2f, 0.2f}, {"A", "B"}},
                      InvokeCase{"ZeroSecondsFiresInTheNextUpdate", {0.0f}, {0.0f}, {"A"}},
                      InvokeCase{"NegativeSecondsWaitForAnUpdateToo", {-1.0f, 0.5f}, {0.1f, 0.1f}, {"A", ""}},
                      InvokeCase{"LaterOneCanFireFirst", {1.0f, 0.1f}, {0.2f, 0.9f}, {"B", "A"}},
                      InvokeCase{"NotYetDue", {0.25f}, {0.1f, 0.1f, 0.1f}, {"", "", "A"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BaseModelTest, CancelInvokeRemovesTheEarliestMatchOnly) {
    auto model = std::make_shared<UnitModel>();
    const auto fireA = InvokeCallback::Bind<&UnitModel::FireA>(model.get());
    // The senders serve by their addresses alone; the integers are not read.
    int senderA = 0;
    int senderB = 0;
    // Cancelling before anything was scheduled must be harmless.
    model->CancelInvoke(&senderA, fireA);  // no list yet
    model->StartInvoke(&senderA, fireA, 0.1f);
    model->StartInvoke(&senderA, fireA, 0.5f);
    model->StartInvoke(&senderB, InvokeCallback::Bind<&UnitModel::FireB>(model.get()), 0.1f);
    // A newly bound callback equals the earlier one with the same method and object, so callers
    // need not keep the original in order to cancel.
    model->CancelInvoke(&senderA, InvokeCallback::Bind<&UnitModel::FireA>(model.get()));
    // FireB is scheduled, but under senderB. Sender and callback must both match, so this removes
    // nothing.
    model->CancelInvoke(&senderA, InvokeCallback::Bind<&UnitModel::FireB>(model.get()));  // no such callback
    // The 0.1 entry of A is cancelled. This step fires B and takes the remaining A from 0.5 to
    // 0.3, and the step of 0.4 then fires it.
    model->Update(0.2f);
    EXPECT_EQ(model->Fired, std::vector<std::string>{"B"});
    model->Update(0.4f);
    EXPECT_EQ(model->Fired, (std::vector<std::string>{"B", "A"})) << "the later of the two stays";
}

TEST(BaseModelTest, CallbacksMayScheduleAndCancelWhileFiring) {
    auto model = std::make_shared<UnitModel>();
    int sender = 0;
    int fired = 0;
    const auto empty = InvokeCallback();
    model->StartInvoke(&sender, empty, 0.0f);
    const auto again = InvokeCallback::FromFunction([&] {
        ++fired;
        // Adds to the list from inside a firing callback, which must neither disturb the running
        // update nor fire within it.
        model->StartInvoke(&sender, InvokeCallback::Bind<&UnitModel::FireA>(model.get()), 0.0f);
        // The empty callback has already fired and left the list, so this cancel finds no match.
        model->CancelInvoke(&sender, empty);
    });
    model->StartInvoke(&sender, again, 0.0f);
    // It was scheduled first and takes up this update's single firing, which is why `again` has to
    // wait for the next one.
    model->Update(0.1f);  // the empty one falls due without effect
    model->Update(0.1f);  // `again` fires, schedules A
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(model->Fired.empty())
        << "an invocation added by a callback is first counted in the next update";
    model->Update(0.1f);
    EXPECT_EQ(model->Fired, std::vector<std::string>{"A"});
    model->Update(0.1f);
    // An invocation runs once: a further update does not bring `again` back.
    EXPECT_EQ(fired, 1);
}

}  // namespace
