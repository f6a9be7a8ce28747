/*
 * Runs coroutines frame by frame and compares the notes they leave in a log with the expected
 * order. Most notes end in the frame count, so "tick@1" tells both what ran and in which frame.
 * Starting a routine runs it up to its first wait, and after that only EngineLoop::Frame moves it
 * on. Routines and time are global, so the teardown resets them after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

using Engine::CancelSource;
using Engine::EngineLoop;
using Engine::Routines;
using Engine::Task;
using Engine::Time;

using Log = std::vector<std::string>;

// Notes its own destruction, to see that a dropped routine's frame is destroyed.
struct Guard {
    Log* Out;
    std::string Name;
    // Runs whether the frame ends normally, by an exception or by being dropped while it waits.
    // The log must therefore outlive every routine that holds a guard.
    ~Guard() { Out->push_back(Name + ".destroyed"); }
};

std::string FrameNote(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

Task FrameLoop(Log* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        out->push_back(FrameNote("tick"));
        co_await Engine::WaitFrame();
    }
    out->push_back(FrameNote("end"));
}

Task WaitScaled(Log* out, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    out->push_back(FrameNote("scaled"));
}

Task WaitReal(Log* out, int milliseconds) {
    co_await Engine::WaitRealMilliseconds(milliseconds);
    out->push_back(FrameNote("real"));
}

// Waits for two frames, so its end or its error comes two frames after its beginning.
Task Child(Log* out, bool fail) {
    Guard guard{out, "child"};
    out->push_back(FrameNote("child.begin"));
    co_await Engine::WaitFrame();
    co_await Engine::WaitFrame();
    if (fail) {
        throw std::runtime_error("no coin left");
    }
    out->push_back(FrameNote("child.end"));
}

Task Parent(Log* out, bool childFails) {
    Guard guard{out, "parent"};
    try {
        co_await Child(out, childFails);
    } catch (const std::exception& e) {
        out->push_back(std::string("caught ") + e.what());
    }
    out->push_back(FrameNote("parent.end"));
    // Keeps the routine suspended with its guard alive. At 0.1 seconds a frame this takes about
    // 100 frames, far more than the tests run, so "parent.late" must not turn up.
    co_await Engine::WaitSeconds(10.0f);
    out->push_back("parent.late");
}

Task Failing() {
    co_await Engine::WaitFrame();
    throw std::runtime_error("broken");
}

class RoutinesTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Guards of waiting routines write to the log as they are destroyed. This works because
        // the teardown runs before the fixture's members go away.
        Routines::Reset();
        EngineLoop::Reset();
    }
    // With the default step, ten frames make one second of unscaled time.
    static void Frames(int count, float step = 0.1f) {
        for (int i = 0; i < count; ++i) {
            EngineLoop::Frame(step);
        }
    }
    Log out;
};

TEST_F(RoutinesTest, RunsAtOnceUntilItsFirstWaitThenOnceAFrame) {
    Routines::Start(FrameLoop(&out, 3));
    EXPECT_EQ(out, (Log{"tick@0"}));
    Frames(5);
    EXPECT_EQ(out, (Log{"tick@0", "tick@1", "tick@2", "end@3"}));
    EXPECT_EQ(Routines::Count(), 0);
}

// Starts the frame loop from its Update, as game behaviours do.
class Starter : public Engine::Behaviour {
public:
    Log* Out = nullptr;

protected:
    void Update() override {
        // Update runs every frame, so the flag keeps it from starting another routine each time.
        if (!_started) {
            _started = true;
            Routines::Start(FrameLoop(Out, 1));
        }
    }

private:
    bool _started = false;
};

TEST_F(RoutinesTest, AFrameWaitFromAnUpdateEndsInTheNextFrame) {
    // The log is set before the first frame, and so before the first Update uses it.
    Engine::SceneObject::Create("S")->AddComponent<Starter>()->Out = &out;
    Frames(3);
    // The wait begins within frame 1 and must not count as over before that frame ends.
    EXPECT_EQ(out, (Log{"tick@1", "end@2"}));
}

TEST_F(RoutinesTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    Routines::Start(WaitScaled(&out, 1.0f));
    Routines::Start(WaitReal(&out, 500));
    Time::SetTimeScale(0.0f);
    Frames(10);
    // With a time scale of 0 the scaled wait stands still, while 500 real milliseconds pass in
    // five frames of 0.1 seconds.
    EXPECT_EQ(out, (Log{"real@5"}));
    Time::SetTimeScale(2.0f);
    Frames(5);
    // At scale 2 each frame counts 0.2 seconds, so the full second is reached after five more
    // frames, in frame 15.
    EXPECT_EQ(out, (Log{"real@5", "scaled@15"}));
}

TEST_F(RoutinesTest, ScaledWaitEndsInTheFrameThatReachesIt) {
    Routines::Start(WaitScaled(&out, 1.0f));
    // Nine steps give about 0.9 seconds. As 0.1f is not exact, this also pins down that rounding
    // does not shift the end to another frame.
    Frames(9);
    EXPECT_TRUE(out.empty());
    Frames(1);
    EXPECT_EQ(out, (Log{"scaled@10"}));
}

TEST_F(RoutinesTest, ARoutineAwaitsAnotherAndItsErrors) {
    Routines::Start(Parent(&out, false));
    Frames(2);
    // The child's frame is gone before the parent continues, and the parent goes on in the same
    // frame in which the child ended.
    EXPECT_EQ(out, (Log{"child.begin@0", "child.end@2", "child.destroyed", "parent.end@2"}));

    // The first Parent is still in its long wait and adds nothing to the second round, whose notes
    // start at frame 2.
    out.clear();
    Routines::Start(Parent(&out, true));
    Frames(2);
    EXPECT_EQ(out, (Log{"child.begin@2", "child.destroyed", "caught no coin left", "parent.end@4"}));
}

TEST_F(RoutinesTest, AnErrorEndsOnlyItsRoutineAndIsLogged) {
    Engine::LogCapture log;
    Routines::Start(Failing());
    Routines::Start(FrameLoop(&out, 3));
    Frames(4);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "A routine failed: broken"));
    EXPECT_EQ(out.back(), "end@3");
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutinesTest, CancellingDestroysEveryFrameOfTheRoutine) {
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto source = std::make_unique<CancelSource>();
    Routines::Start(Parent(&out, false), source->Token());
    Frames(1);
    source->Cancel();
    EXPECT_EQ(Routines::Count(), 1);  // dropped at the next update, never inside its own code
    Frames(3);
    // The awaited routine is destroyed before the one awaiting it, and neither runs any further.
    EXPECT_EQ(out, (Log{"child.begin@0", "child.destroyed", "parent.destroyed"}));
    EXPECT_EQ(Routines::Count(), 0);

    // An owner's source cancels when the owner goes away.
    out.clear();
    Routines::Start(FrameLoop(&out, 5), source->Token());  // already cancelled: never runs
    EXPECT_TRUE(out.empty());
    source = std::make_unique<CancelSource>();
    Routines::Start(FrameLoop(&out, 5), source->Token());
    source.reset();
    Frames(2);
    // Four frames have passed by now, so the only tick is in frame 4. Destroying the source
    // stopped the routine before its next one.
    EXPECT_EQ(out, (Log{"tick@4"}));
}

TEST_F(RoutinesTest, AnEngineResetDestroysEveryRoutine) {
    Routines::Start(Parent(&out, false));
    EngineLoop::Reset();
    EXPECT_EQ(Routines::Count(), 0);
    EXPECT_EQ(out, (Log{"child.begin@0", "child.destroyed", "parent.destroyed"}));
}

TEST_F(RoutinesTest, ARoutineEndsWithItsOwnerObject) {
    Engine::SceneObject* view = Engine::SceneObject::Create("View");
    // The second argument ties the routine to an object instead of a token.
    Routines::Start(Parent(&out, false), view);
    Frames(1);
    Engine::Scene::DestroyImmediate(view);
    Frames(3);
    EXPECT_EQ(out, (Log{"child.begin@0", "child.destroyed", "parent.destroyed"}));
}

}  // namespace
