/*
 * Makes tweens, moves time forward in fixed engine frames and checks the resulting values,
 * callbacks and handles. Tweens reach their data through getter and setter lambdas that capture
 * the fixture or a test's locals, so an update shows directly in those variables. Time comes from
 * EngineLoop::Frame, or from Tweens::ManualUpdate for tweens on the manual clock. A derived
 * fixture adds a scene object for the tests that move, turn, scale, punch or shake a transform.
 * After each test the engine is reset, because tweens left running still refer to variables of
 * that test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::Ease;
using Engine::EngineLoop;
using Engine::LoopType;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Tween;
using Engine::Tweens;
using Engine::UpdateType;

class TweenTest : public ::testing::Test {
protected:
    // The reset drops unfinished tweens without calling their callbacks. Without it, a later
    // test's frames could run lambdas that refer to a fixture or locals that no longer exist.
    void TearDown() override { EngineLoop::Reset(); }

    // Runs engine frames of step seconds for the given time.
    static void Run(float seconds, float step = 0.05f) {
        // Rounds instead of truncating, since a float quotient can land just under the whole
        // number: 0.5 / 0.05 must give 10 frames, not 9. Times that are no multiple of the step
        // are rounded to the nearest frame.
        const int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) {
            EngineLoop::Frame(step);
        }
    }

    // A float tween from 0 to 1 over duration seconds, linear, on the Normal clock.
    Tween Linear(float duration = 1.0f, float end = 1.0f) {
        // Both lambdas capture this, so the tween must not be updated after the fixture is gone.
        // The linear ease makes the expected numbers simple: the value is the start plus the
        // elapsed share of the way to the end.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Shared by the tweens that Linear makes. A second one starts from whatever the first left
    // here, so tests set it back where the start matters.
    float value = 0.0f;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, RunsOverItsDurationAndCompletesOnce) {
    int completions = 0;
    Tween tween = Linear().OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0.0f);  // nothing changes before the first update
    Run(0.5f);
    // A tolerance is needed midway because ten float steps of 0.05 add up with rounding. The end
    // below is compared exactly, as a finished tween must land on its end value.
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_TRUE(tween.IsValid());
    Run(0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsValid());
    // Further frames after the end show that completion is not reported a second time.
    Run(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartCallback) {
    Linear()
        .SetDelay(0.5f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] {
            // Folds a run of updates into one entry, so the journal shows the order of the
            // callbacks and not the number of frames.
            if (calls.empty() || calls.back() != "update") {
                calls.push_back("update");
            }
        })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // Nine frames reach 0.45 s, one frame short of the delay, so neither the start nor an update
    // may have been reported.
    Run(0.45f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(value, 0.0f);
    // Eleven more frames make 1.0 s in total. Less the 0.5 s delay, the tween has run for 0.5 s
    // and stands halfway.
    Run(0.55f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete", "kill"}));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheValueAtTheStart) {
    // Tells the two possible readings apart: an offset from the value at creation would end at 2 +
    // 3 = 5, one from the value at the start ends at 4 + 3 = 7.
    value = 2.0f;
    Linear(1.0f, 3.0f).SetRelative();
    value = 4.0f;  // read when the tween starts, not when it is made
    Run(1.0f);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTest, ValueTypesInterpolate) {
    int count = 0;
    glm::vec3 vector(0.0f);
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 1.0f);
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 3, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return vector; }, [&](const glm::vec3& v) { vector = v; }, glm::vec3(2, 4, 6), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::Fade([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(count, 2);  // 1.5 rounds half to even
    EXPECT_NEAR(vector.y, 2.0f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_EQ(colour.r, 1.0f);  // a fade keeps the colour
    Run(0.5f);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(vector, glm::vec3(2, 4, 6));
    EXPECT_EQ(colour.a, 0.0f);
}

// A colour type that only offers a static Lerp, as the renderer's does.
struct Tint {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    // Plain linear mix of each channel, x at t = 0 and y at t = 1, without clamping t.
    static Tint Lerp(const Tint& x, const Tint& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

TEST_F(TweenTest, ColourTypesWithTheirOwnLerp) {
    Tint tint;
    // Starts from the default Tint, so halfway red is 0.5 and green is half of 0.5, which is 0.25.
    Tweens::To([&] { return tint; }, [&](const Tint& c) { tint = c; }, Tint{1.0f, 0.5f, 0.0f, 1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(tint.r, 0.5f, 1e-4f);
    EXPECT_NEAR(tint.g, 0.25f, 1e-4f);
}

// One row of the loop table: a one-second linear tween from 0 to 1 is run for At seconds, then its
// value and the validity of its handle are compared.
struct LoopCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* Name;
    // The number of passes in total, not of repeats after the first. -1 runs without end.
    int Loops;
    LoopType Type;
    float At;
    float Expected;
    bool Valid;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAtTime) {
    const LoopCase& c = GetParam();
    Tween tween = Linear().SetLoops(c.Loops, c.Type);
    Run(c.At);
    EXPECT_NEAR(value, c.Expected, 1e-4f);
    EXPECT_EQ(tween.IsValid(), c.Valid);
}

// With one-second loops the whole part of At is the number of finished loops and the rest is the
// position in the current one. At 1.25 a restart loop gives 0.25, while yoyo is on its way back
// and gives 1 - 0.25 = 0.75. At 11.25 yoyo is in its twelfth loop, which also runs backward, so it
// gives 0.75 again. A finished yoyo rests at 0 after an even count and at 1 after an odd one.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(LoopCase{"RestartSecondLoop", 3, LoopType::Restart, 1.25f, 0.25f, true},
                      LoopCase{"RestartThirdLoop", 3, LoopType::Restart, 2.5f, 0.5f, true},
                      LoopCase{"RestartDone", 3, LoopType::Restart, 3.0f, 1.0f, false},
                      LoopCase{"YoyoComingBack", 2, LoopType::Yoyo, 1.25f, 0.75f, true},
                      LoopCase{"YoyoEndsAtTheStart", 2, LoopType::Yoyo, 2.0f, 0.0f, false},
                      LoopCase{"YoyoOddCountEndsAtTheEnd", 3, LoopType::Yoyo, 3.0f, 1.0f, false},
                      LoopCase{"EndlessKeepsGoing", -1, LoopType::Restart, 10.5f, 0.5f, true},
                      LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 11.25f, 0.75f, true}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.Name); });

TEST_F(TweenTest, RestartLoopsCompleteOnlyAtTheLastLoop) {
    int completions = 0;
    Linear(0.5f).SetLoops(2).OnComplete([&] { ++completions; });
    // The two loops last 0.5 s each, so 0.75 s is halfway through the second: the end of the first
    // loop has passed without a completion.
    Run(0.75f);
    EXPECT_EQ(completions, 0);
    Run(0.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKills) {
    int completions = 0;
    Tween tween = Linear().SetDelay(5.0f).OnComplete([&] { ++completions; });
    // No frame has run and the delay of 5 s is still ahead, yet Complete writes the end value,
    // calls the callback and ends the tween before it returns.
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsValid());

    // An endless tween completes at the end of its current loop.
    value = 0.0f;
    Tween endless = Linear().SetLoops(-1, LoopType::Yoyo);
    // Halfway through the second loop, with the value on its way back from 1 to 0.
    Run(1.5f);
    endless.Complete();
    EXPECT_EQ(value, 0.0f);  // the second (backward) loop ends at the start value
    EXPECT_FALSE(endless.IsValid());
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    Tween tween =
        Linear().OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
    Run(0.5f);
    // A plain kill leaves the value where it is and reports only the kill. The frames that follow
    // would carry a live tween to 1.
    tween.Kill();
    Run(1.0f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));

    calls.clear();
    // Starts from the 0.5 that the killed tween left behind. Kill(true) then writes the end value
    // and calls the completion callback before the tween goes.
    Tween other = Linear(1.0f, 2.0f).OnComplete([&] { calls.push_back("complete"); });
    Run(0.5f);
    other.Kill(true);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, StaleHandlesStayInvalidWhenTheirSlotIsReused) {
    Tween old = Linear();
    old.Kill();
    // Made straight after the kill, so it can take over the freed slot. The old handle must still
    // not reach it.
    Tween fresh = Linear(1.0f, 10.0f);
    EXPECT_FALSE(old.IsValid());
    EXPECT_TRUE(fresh.IsValid());
    // Every call on the stale handle does nothing to the new tween.
    old.SetDelay(100.0f).SetEase(Ease::InBack).OnComplete([&] { calls.push_back("old"); });
    old.Kill();
    old.Complete();
    // A stale handle answers with zero instead of the duration of the tween now in its slot.
    EXPECT_EQ(old.Duration(), 0.0f);
    Run(1.0f);
    // Shows that the stale calls had no effect: a delay of 100 s would have kept the value at 0,
    // and a kill would have stopped it.
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Tween().IsValid());
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrMakeNewOnes) {
    // Declared before the tween is made, so that the callback can capture it by reference and find
    // the assigned handle when it runs.
    Tween self;
    // Kills the running tween and adds another from inside the update, so the engine's pass over
    // its tweens must cope with both changes while it is under way.
    self = Linear().OnUpdate([&] {
        if (value >= 0.5f) {
            self.Kill();
            Linear(1.0f, 5.0f).SetDelay(1.0f);
        }
    });
    Run(0.5f);
    EXPECT_FALSE(self.IsValid());
    // The killed tween no longer counts. The one left is the tween made inside the callback, which
    // needs 1 s of delay and 1 s of running to reach 5.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Run(2.0f);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, AnEngineResetDropsEveryTweenWithoutCallbacks) {
    Tween tween =
        Linear().OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
    // Unlike Kill, a reset does not report to OnKill, which is why the journal stays empty below.
    EngineLoop::Reset();
    EXPECT_FALSE(tween.IsValid());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Run(1.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, TimeScaleOfOneTween) {
    // The tween's own clock runs twice as fast, so 0.25 s of frames count as 0.5 s.
    Linear().SetTimeScale(2.0f);
    Run(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    // These two integers serve only through their addresses, as keys that group tweens. Their
    // values are not read.
    int a = 0;
    int b = 0;
    float other = 0.0f;
    Linear().SetTarget(&a);
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget(&a);
    float untouched = 0.0f;
    Tweens::To([&] { return untouched; }, [&](float v) { untouched = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget(&b);
    Run(0.5f);
    // Returns how many tweens it completed. Completing also ends them, so the kill by the same
    // target finds none left.
    EXPECT_EQ(Tweens::Complete(&a), 2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(Tweens::Kill(&a), 0);
    EXPECT_EQ(Tweens::Kill(&b), 1);
    // Killing by target does not complete: the value stays where half of the second had brought
    // it.
    EXPECT_NEAR(untouched, 0.5f, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenStopsWhenItsObjectIsDestroyed) {
    SceneObject* object = SceneObject::Create("Coin");
    Transform* transform = object->GetTransform();
    bool completed = false;
    Tween move = Tweens::Move(transform, glm::vec3(10, 0, 0), 1.0f).OnComplete([&] { completed = true; });
    // Move is tied to the transform it is given, while a tween with custom lambdas is tied to an
    // object through SetTarget.
    Tween linked = Linear().SetTarget(object);
    Run(0.5f);
    Engine::Scene::Destroy(object);
    Run(1.0f);
    EXPECT_FALSE(move.IsValid());
    EXPECT_FALSE(linked.IsValid());
    EXPECT_FALSE(completed);
    // Half a second before the destruction and one after would have been enough to reach 1, so a
    // smaller value shows that the tween stopped.
    EXPECT_LT(value, 1.0f);
    // Killing by a target that is gone is harmless.
    EXPECT_EQ(Tweens::Kill(transform), 0);
}

TEST_F(TweenTest, UpdateLoopsFollowTheirClocks) {
    float scaled = 0.0f;
    float independent = 0.0f;
    float manual = 0.0f;
    float manualReal = 0.0f;
    // Capturing the reference parameter by reference binds the lambdas to the caller's float,
    // which outlives this call.
    const auto make = [](float& target) {
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear);
    };
    make(scaled);
    make(independent).SetUpdate(UpdateType::Independent);
    make(manual).SetUpdate(UpdateType::Manual);
    // The second argument picks which of ManualUpdate's two times moves the tween: true takes the
    // second, the real time, and without it the first counts.
    make(manualReal).SetUpdate(UpdateType::Manual, true);

    Engine::Time::SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_EQ(scaled, 0.0f);  // paused with the game
    EXPECT_NEAR(independent, 0.5f, 1e-4f);
    EXPECT_EQ(manual, 0.0f);  // only the game's own clock moves it

    // No scaled time and 0.25 s of real time: of the two manual tweens, just the one on real time
    // moves.
    Tweens::ManualUpdate(0.0f, 0.25f);
    EXPECT_EQ(manual, 0.0f);
    EXPECT_NEAR(manualReal, 0.25f, 1e-4f);

    Engine::Time::SetTimeScale(2.0f);
    // At twice the speed 0.25 s counts as 0.5 s for the scaled tween. The independent one adds
    // 0.25 to its earlier 0.5.
    Run(0.25f);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_NEAR(independent, 0.75f, 1e-4f);
    Tweens::ManualUpdate(0.5f, 0.25f);
    EXPECT_NEAR(manual, 0.5f, 1e-4f);
}

class TransformTweenTest : public TweenTest {
protected:
    // The object is made anew for each test, and the pointer is valid as long as the scene keeps
    // that object.
    void SetUp() override { transform = SceneObject::Create("Body")->GetTransform(); }
    Transform* transform = nullptr;
};

TEST_F(TransformTweenTest, MoveScaleInWorldAndLocalSpace) {
    Transform* parent = SceneObject::Create("Parent")->GetTransform();
    parent->SetPosition(glm::vec3(0, 10, 0));
    // With false the local position is kept, so the child moves to the parent's height of 10. The
    // world move from (0, 10, 0) to (4, 0, 0) is therefore at (2, 5, 0) halfway.
    transform->SetParent(parent, false);
    Tweens::Move(transform, glm::vec3(4, 0, 0), 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(transform, 3.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(transform->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(transform->Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(transform->LocalScale().z, 2.0f, 1e-4f);
    Run(0.5f);
    // World height 0 under a parent at height 10 is a local height of -10.
    EXPECT_NEAR(transform->LocalPosition().y, -10.0f, 1e-4f);

    Tweens::LocalMove(transform, glm::vec3(1, 1, 1), 1.0f);
    Run(1.0f);
    Tweens::LocalMoveY(transform, 3.0f, 0.5f);
    Run(0.5f);
    EXPECT_EQ(transform->LocalPosition(), glm::vec3(1, 3, 1));  // the height alone
}

// The turn between two samples, in (-180, 180].
float TurnBetween(float from, float to) {
    // std::fmod keeps the sign of the difference, so the result lies between -360 and 360 and both
    // corrections are needed. From 350 to 10 the difference is -340, which becomes 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    }
    if (d <= -180.0f) {
        d += 360.0f;
    }
    return d;
}

TEST_F(TransformTweenTest, RotationBeyond360TurnsEveryDegree) {
    // The final angles alone can't tell 720 degrees from none, so the turn is summed frame by
    // frame. Each of the 20 frames turns 36 degrees, well below the 180 at which the direction
    // between two samples becomes unclear.
    Tweens::LocalRotate(transform, glm::vec3(0, 720, 0), 1.0f, Engine::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    float turned = 0.0f;
    float last = transform->LocalEulerAngles().y;
    for (int i = 0; i < 20; ++i) {
        EngineLoop::Frame(0.05f);
        const float now = transform->LocalEulerAngles().y;
        turned += TurnBetween(last, now);
        last = now;
    }
    EXPECT_NEAR(turned, 720.0f, 0.1f);
}

TEST_F(TransformTweenTest, FastRotationTakesTheShortestWay) {
    Tweens::Rotate(transform, glm::vec3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(transform->EulerAngles().y, 315.0f, 0.01f);  // -45: the short way to -90
    Run(0.5f);
    EXPECT_NEAR(transform->EulerAngles().y, 270.0f, 0.01f);

    Tweens::LocalRotateQuaternion(transform, glm::quat(1, 0, 0, 0), 1.0f);
    Run(1.0f);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    // glm::quat takes w first, which makes (1, 0, 0, 0) the identity.
    EXPECT_NEAR(std::abs(glm::dot(transform->LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(TransformTweenTest, JumpsHopToTheEnd) {
    std::vector<float> heights;
    // Two hops of height 1 share one second, so each takes 0.5 s and peaks at its middle, at 0.25
    // s for the first.
    Tweens::Jump(transform, glm::vec3(2, 0, 0), 1.0f, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        heights.push_back(transform->Position().y);
    });
    Run(0.25f);
    EXPECT_NEAR(transform->Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(transform->Position().y, 1.0f, 1e-4f);  // top of the first hop
    Run(0.25f);
    EXPECT_NEAR(transform->Position().y, 0.0f, 1e-4f);  // between hops
    Run(0.5f);
    EXPECT_EQ(transform->Position(), glm::vec3(2, 0, 0));
    for (const float h : heights) {
        EXPECT_GE(h, -1e-5f);
        EXPECT_LE(h, 1.0f + 1e-5f);
    }

    transform->SetPosition(glm::vec3(0, 0, 0));
    Tweens::LocalJump(transform, glm::vec3(0, 0, 0), 0.4f, 1, 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(transform->LocalPosition().y, 0.4f, 1e-4f);  // a jump on the spot
}

TEST_F(TransformTweenTest, PunchSwingsOutAndReturns) {
    transform->SetLocalScale(glm::vec3(1.0f));
    float highest = 1.0f;
    float lowest = 1.0f;
    Tweens::PunchScale(transform, glm::vec3(0.1f), 0.3f, 3, 0.0f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, transform->LocalScale().x);
        lowest = std::min(lowest, transform->LocalScale().x);
    });
    // Small steps give 30 samples. With the usual 0.05 s there would be six, too few to catch the
    // peaks of the swings.
    Run(0.3f, 0.01f);
    EXPECT_EQ(transform->LocalScale(), glm::vec3(1.0f));
    EXPECT_GT(highest, 1.05f);
    EXPECT_LE(highest, 1.1f + 1e-5f);
    EXPECT_GE(lowest, 1.0f - 1e-5f);  // no elasticity: never swings back past the start

    // Set back so that the second punch is judged by its own samples. With full elasticity it has
    // to swing below the starting scale.
    lowest = 1.0f;
    Tweens::PunchScale(transform, glm::vec3(0.1f), 0.3f, 3, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        lowest = std::min(lowest, transform->LocalScale().x);
    });
    Run(0.3f, 0.01f);
    EXPECT_LT(lowest, 0.97f);
}

TEST_F(TransformTweenTest, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    transform->SetLocalPosition(glm::vec3(5, 5, 5));
    float farthest = 0.0f;
    bool whole = true;
    // A strength of 0 on z keeps that axis at 5. The last argument asks for whole-number
    // positions.
    Tweens::ShakePosition(transform, 0.8f, glm::vec3(10.0f, 10.0f, 0.0f), 50, 50.0f, true).OnUpdate([&] {
        const glm::vec3 p = transform->LocalPosition();
        farthest = std::max(farthest, glm::length(p - glm::vec3(5, 5, 5)));
        whole = whole && p.x == std::nearbyint(p.x) && p.y == std::nearbyint(p.y);
        EXPECT_EQ(p.z, 5.0f);
    });
    Run(0.8f, 0.01f);
    EXPECT_EQ(transform->LocalPosition(), glm::vec3(5, 5, 5));
    EXPECT_GT(farthest, 1.0f);
    // Full strength on both axes gives a distance of 10 * sqrt(2), about 14.14. Rounding can shift
    // each axis by up to 0.5, about 0.71 in length, which the added 1 covers.
    EXPECT_LE(farthest, 10.0f * std::sqrt(2.0f) + 1.0f);
    EXPECT_TRUE(whole);

    Tweens::ShakeRotation(transform, 0.1f, glm::vec3(0, 0, 20), 1, 90.0f, true);
    Run(0.1f, 0.01f);
    // Measured as a turn because an angle just below zero may read as almost 360.
    EXPECT_NEAR(TurnBetween(0.0f, transform->LocalEulerAngles().z), 0.0f, 1e-3f);
}

TEST_F(TransformTweenTest, CurveEasesAndOvershootingEasesPassTheEnd) {
    float peak = 0.0f;
    Tweens::Scale(transform, 2.0f, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] {
        peak = std::max(peak, transform->LocalScale().x);
    });
    Run(1.0f);
    EXPECT_GT(peak, 2.0f);
    EXPECT_EQ(transform->LocalScale().x, 2.0f);

    // Replaces the linear ease that the helper set. The expected value is 3t^2 - 2t^3 at t = 0.25:
    // 0.1875 - 0.03125 = 0.15625.
    Linear().SetEase(Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    Run(0.25f);
    EXPECT_NEAR(value, 0.15625f, 1e-3f);
}

}  // namespace
