/*
 * Sequences are played by stepping the engine loop, and the tests check where the tweened numbers
 * stand and in what order callbacks fire. Track builds a linear tween on a float and Note a plain
 * callback; both write names to the shared list of calls, which is then compared as a whole. The
 * tests go from placing children on the timeline through loops, killing and early completion to
 * refused children and destroyed targets. Building a sequence must be finished before the first
 * frame runs, since a started sequence takes no more children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::Ease;
using Engine::EngineLoop;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;

class SequenceTest : public ::testing::Test {
protected:
    // The tweens' callbacks refer to members of this fixture, so none may be left running once it
    // is destroyed.
    void TearDown() override { EngineLoop::Reset(); }

    static void Run(float seconds, float step = 0.05f) {
        // Rounded, not truncated: 0.5f / 0.05f may land just below 10 in floating point, and
        // cutting it off would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) {
            EngineLoop::Frame(step);
        }
    }

    // A linear tween of x (or y) that reports its start and completion under a name.
    Tween Track(const std::string& name, float& target, float end, float duration = 1.0f) {
        // The target is captured by reference and must outlive the tween. The getter lets the
        // tween read its starting value when it begins to play instead of when it is built, which
        // chained tweens on the same float depend on.
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { calls.push_back(name + ".start"); })
            .OnComplete([this, name] { calls.push_back(name + ".complete"); });
    }

    std::function<void()> Note(const std::string& name) {
        // The name is captured by copy, since the argument may be gone when the callback runs.
        return [this, name] { calls.push_back(name); };
    }

    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendPlaysInTurnWithCallbacksInPlace) {
    Sequence sequence = Tweens::CreateSequence();
    // InsertCallback uses an absolute time and leaves the append position alone, so "half" fires
    // in the middle of a although it is added last.
    sequence.Append(Track("a", x, 1.0f))
        .AppendCallback(Note("between"))
        .Append(Track("b", x, 3.0f))
        .InsertCallback(0.5f, Note("half"));
    sequence.OnComplete(Note("done"));
    EXPECT_EQ(sequence.Duration(), 2.0f);
    Run(0.5f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    Run(1.0f);
    // Half of b's way from 1 to 3. Had b taken its start when it was created, with x at 0, this
    // would be 1.5.
    EXPECT_NEAR(x, 2.0f, 1e-4f);  // b starts from where a ended
    Run(0.5f);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "half", "a.complete", "between", "b.start",
                                               "b.complete", "done"}));
    // Once finished, the sequence is released and its handle no longer refers to anything.
    EXPECT_FALSE(sequence.IsValid());
}

TEST_F(SequenceTest, OneLongStepKeepsTheOrder) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Track("a", x, 1.0f)).AppendCallback(Note("between")).Append(Track("b", x, 3.0f));
    // A single frame of 5 s covers the whole 2 s timeline. The children must still be finished one
    // after another, or b would start from the wrong value and the calls would be out of order.
    EngineLoop::Frame(5.0f);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a.complete", "between", "b.start", "b.complete"}));
}

TEST_F(SequenceTest, JoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    Sequence sequence = Tweens::CreateSequence();
    // Before the prepend, a runs 0..1, b 0..2, and "late" sits at 2.5 after the interval.
    // PrependInterval shifts it all by one second: a 1..2, b 1..3, "late" at 3.5.
    sequence.Append(Track("a", x, 1.0f))
        .Join(Track("b", y, 2.0f, 2.0f))  // with a
        .AppendInterval(0.5f)
        .AppendCallback(Note("late"))
        .PrependInterval(1.0f);
    EXPECT_EQ(sequence.Duration(), 3.5f);
    // Stops one step before the second mark, where a and b would start.
    Run(0.95f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(calls.empty());
    Run(1.05f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 1.0f, 1e-4f);
    Run(1.25f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(calls.back(), "b.complete");
    Run(0.25f);
    EXPECT_EQ(calls.back(), "late");

    float z = 0.0f;
    Sequence inserted = Tweens::CreateSequence();
    // Inserting at 0.5 into an empty sequence leaves a gap in front. At 0.75 the half-second tween
    // is halfway.
    inserted.Insert(0.5f, Track("c", z, 1.0f, 0.5f));
    Run(0.75f);
    EXPECT_NEAR(z, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Track("a", x, 1.0f)).AppendCallback(Note("end")).SetLoops(2);
    Run(1.5f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);  // back at the start of the second loop
    Run(0.5f);
    EXPECT_EQ(x, 1.0f);
    // Completion and callbacks are reported in both loops, but the start just once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a.complete", "end", "a.complete", "end"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayChildrenBackwards) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Track("a", x, 1.0f)).Append(Track("b", y, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // The forward pass takes 2 s, so at 2.5 the way back is half a second old: b, the later child,
    // is undone first and x has not moved yet.
    Run(2.5f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    EXPECT_EQ(x, 1.0f);
    Run(1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(sequence.IsValid());
}

TEST_F(SequenceTest, KillAndCompleteReachTheNestedTweens) {
    Tween a = Track("a", x, 1.0f);
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(a).Append(Track("b", y, 1.0f));
    // Without the nesting there would be three: the sequence and its two children.
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // nested tweens run under the sequence
    Run(0.5f);
    sequence.Kill();
    EXPECT_FALSE(a.IsValid());
    Run(1.0f);
    // Killing leaves the value where it was, without jumping to the end.
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    x = 0.0f;
    calls.clear();
    Sequence other = Tweens::CreateSequence();
    other.Append(Track("a", x, 1.0f)).AppendCallback(Note("cb")).Append(Track("b", y, 5.0f)).SetDelay(3.0f);
    // No frame is run here. Complete skips the 3 s delay and the remaining play time, yet still
    // fires the children's callbacks in timeline order.
    other.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a.complete", "cb", "b.start", "b.complete"}));
}

TEST_F(SequenceTest, NestedSequencesAndDelaysTakeTheirRoom) {
    Sequence inner = Tweens::CreateSequence();
    inner.Append(Track("a", x, 1.0f)).AppendCallback(Note("inner"));
    Sequence outer = Tweens::CreateSequence();
    // The inner sequence takes 1 s as a single child, and b takes 1.5 s because its delay counts
    // as part of its length, 2.5 s together. So b begins to move at 1.5.
    outer.Append(inner).Append(Track("b", y, 1.0f).SetDelay(0.5f));
    EXPECT_EQ(outer.Duration(), 2.5f);
    Run(1.5f);
    EXPECT_NEAR(y, 0.0f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a.complete", "inner", "b.start", "b.complete"}));
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoin) {
    Engine::LogCapture log;
    Tween started = Track("s", x, 1.0f);
    // One short run is enough to start the first tween, which rules it out as a child.
    Run(0.1f);
    Tween twice = Track("t", y, 1.0f);
    Sequence first = Tweens::CreateSequence();
    // The started tween is refused with a warning and adds no time, so just the second one counts.
    // That one now belongs to this sequence, and the attempt to append it elsewhere brings the
    // second warning.
    first.Append(started).Append(twice);
    Sequence second = Tweens::CreateSequence();
    second.Append(twice);
    EXPECT_EQ(first.Duration(), 1.0f);
    EXPECT_EQ(second.Duration(), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
    Run(0.2f);
    first.Append(Track("late", x, 1.0f));  // the sequence has started
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);
}

TEST_F(SequenceTest, StopsWhenAnObjectOfItsTweensIsDestroyed) {
    Engine::SceneObject* coin = Engine::SceneObject::Create("Coin");
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::Jump(coin->GetTransform(), glm::vec3(1, 0, 1), 1.0f, 1, 1.0f))
        .Join(Tweens::Rotate(coin->GetTransform(), glm::vec3(0, 90, 0), 1.0f));
    sequence.OnComplete(Note("landed"));
    Run(0.5f);
    // Both children act on the coin's transform. Destroying it halfway must end the entire
    // sequence, and as this is not a completion, "landed" is never noted.
    Engine::Scene::Destroy(coin);
    Run(1.0f);
    EXPECT_FALSE(sequence.IsValid());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceTest, CallbacksOnlySequenceCompletesAtOnce) {
    Sequence sequence = Tweens::CreateSequence();
    // The timeline has zero length, so a single frame has to fire the callback and then finish the
    // sequence, in that order.
    sequence.AppendCallback(Note("now"));
    sequence.OnComplete(Note("done"));
    Run(0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "done"}));
}

}  // namespace
