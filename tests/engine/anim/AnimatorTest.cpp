/*
 * Drives characters through scripted frames and checks what comes out: the current state, the
 * bones' local placement, the events heard and the messages logged. The controller is JSON text
 * parsed in memory, so poses and counts can be worked out by hand from its keys, lengths and
 * thresholds. Each fixture builds a small object tree, a test sets parameters, weights or states,
 * and frames of a chosen length then carry these into the pose. State lives in the engine's
 * globals, so every test ends with a reset of the engine loop. The later tests do the same for
 * single clips played by name without a controller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Engine::EngineLoop;
using Engine::SceneObject;

// A character: idle and walk on the base layer (walk swings the leg), attack (not looping, with its shot
// event), a carry layer that lifts the arm, and a tool layer with its own events.
constexpr const char* CONTROLLER = R"({
  "parameters": [{"name": "Speed"}, {"name": "Hit", "type": "Trigger"}],
  "layers": [
    {"name": "Base", "states": [
        {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"}, {"name": "attack", "clip": "attack"},
        {"name": "hit", "clip": "idle"}, {"name": "raise", "clip": "raise"}],
     "transitions": [
        {"from": "idle", "to": "walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}], "duration": 0},
        {"from": "walk", "to": "idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}], "duration": 0},
        {"from": "attack", "to": "idle", "exitTime": 1.0, "duration": 0},
        {"from": "Any", "to": "hit", "conditions": [{"parameter": "Hit", "mode": "If"}], "duration": 0}]},
    {"name": "Carry", "weight": 0, "states": [{"name": "carry", "clip": "carry"}]},
    {"name": "Tool", "weight": 0, "states": [{"name": "chop", "clip": "chop"}]}
  ],
  "clips": [
    {"name": "idle", "length": 1, "loop": true},
    {"name": "walk", "length": 1, "loop": true,
     "curves": [{"path": "Leg", "property": "localEulerAngles", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.5, "v": [40, 0, 0]}, {"t": 1, "v": [0, 0, 0]}]}],
     "events": [{"time": 0, "function": "Step"}, {"time": 0.5, "function": "Step"}]},
    {"name": "attack", "length": 0.5,
     "events": [{"time": 0.2, "function": "AttackStart"}, {"time": 0.5, "function": "AttackFinish"}]},
    {"name": "carry", "length": 1, "loop": true,
     "curves": [{"path": "Arm", "property": "localPosition", "keys": [{"t": 0, "v": [0, 2, 0]}]}]},
    {"name": "chop", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "EnableTool"}]},
    {"name": "raise", "length": 0.5,
     "curves": [{"path": "Leg", "property": "localEulerAngles", "keys": [{"t": 0.2, "v": [10, 20, 0]}, {"t": 0.4, "v": [70, 0, 30]}]}]}
  ]
})";

// Parses a new controller at each call, so two characters given one each do not share the object
// itself.
std::shared_ptr<const AnimatorController> Controller() {
    auto controller = std::make_shared<AnimatorController>();
    Engine::FromJson(Engine::Json::parse(CONTROLLER), *controller);
    return controller;
}

// Sits on the same object as the animator and keeps the names in order of arrival. Each is copied
// into a string, as a string_view does not own its text and the tests read the list frames later.
class EventLog : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    std::vector<std::string> Events;
    void OnAnimationEvent(std::string_view name) override { Events.emplace_back(name); }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(Events.begin(), Events.end(), name));
    }
};

// Tests that rebuild the character midway call TearDown and SetUp themselves, so the two must stay
// repeatable and SetUp must assign every pointer anew.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root = SceneObject::Create("Body");
        Leg = SceneObject::Create("Leg", Root->GetTransform());
        Arm = SceneObject::Create("Arm", Root->GetTransform());
        // Placed before the controller is given: this height of 1 is the rest value that the layer
        // tests blend from and return to, while the carry clip holds the arm at 2.
        Arm->GetTransform()->SetLocalPosition({0, 1, 0});
        Log = Root->AddComponent<EventLog>();
        Anim = Root->AddComponent<Animator>();
        Anim->SetController(Controller());
    }
    void TearDown() override { EngineLoop::Reset(); }

    // Plays whole frames until the time is covered, so a length that is no multiple of the step
    // overshoots by less than one step. The small tolerance keeps rounding in the summed time from
    // adding a frame: 2 s in steps of 0.25 s is 8 frames.
    void Run(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0; t + 1e-6f < seconds; t += step) {
            EngineLoop::Frame(step);
        }
    }
    std::string State(int layer = 0) const { return Anim->GetCurrentStateInfo(layer).Name; }

    SceneObject* Root = nullptr;
    SceneObject* Leg = nullptr;
    SceneObject* Arm = nullptr;
    EventLog* Log = nullptr;
    Animator* Anim = nullptr;
};

TEST_F(AnimatorTest, SpeedDrivesIdleAndWalk) {
    EngineLoop::Frame(0.1f);
    EXPECT_EQ(State(), "idle");
    Anim->SetFloat("Speed", 1.0f);
    EngineLoop::Frame(0.1f);
    EXPECT_EQ(State(), "walk");
    // Nine frames of 1/60 s. The leg turns 40 degrees in the first half second, 8 degrees per 0.1
    // s, so 0.15 s of walking already brings it to about 12, well over the limit below.
    Run(0.15f);
    // Halfway up the swing toward 40 degrees.
    EXPECT_GT(Leg->GetTransform()->LocalEulerAngles().x, 5.0f);
    // The parameter was set by its name before; the hash has to reach the same one, or the walk
    // would go on.
    Anim->SetFloat(Animator::StringToHash("Speed"), 0.0f);
    EngineLoop::Frame(0.1f);
    EXPECT_EQ(State(), "idle");
    // Back in idle the leg returns to its rest pose.
    EXPECT_NEAR(Leg->GetTransform()->LocalEulerAngles().x, 0.0f, 1e-3f);
}

// The attack lasts 0.5 s with its events at 0.2 and 0.5, so a run of 0.3 s hears the start but not
// the finish.
TEST_F(AnimatorTest, PlayRestartsOnlyWithANormalizedTime) {
    Anim->Play("attack", -1, 0.0f);
    Run(0.3f);
    EXPECT_EQ(Log->Count("AttackStart"), 1);
    // Again from the start: a second shot.
    Anim->Play("attack", -1, 0.0f);
    EXPECT_NEAR(Anim->GetCurrentStateInfo(0).NormalizedTime, 0.0f, 1e-6f);
    Run(0.3f);
    EXPECT_EQ(Log->Count("AttackStart"), 2);
    // Without a time the playing state goes on.
    Anim->Play("attack");
    // 0.3 s into a clip of 0.5 s is 0.6; a restart would have put it back to 0.
    EXPECT_GT(Anim->GetCurrentStateInfo(0).NormalizedTime, 0.5f);
    Run(0.5f);
    EXPECT_EQ(Log->Count("AttackStart"), 2);
    // One finish for two starts, as the first attack was cut off at 0.3 s.
    EXPECT_EQ(Log->Count("AttackFinish"), 1);
    // The exit time led back to idle.
    EXPECT_EQ(State(), "idle");
}

struct LoopCase {
    std::string Name;
    float Step;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LoopCase& c) {
    return out << c.Name;
}

// Takes the character from the fixture and the frame length from the parameter, so each case plays
// the same walk on its own step.
class AnimatorLoopEventsTest : public AnimatorTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(AnimatorLoopEventsTest, EventsFireOncePerLoopWhateverTheFrameLength) {
    // Keeps the walk going: with Speed under 0.1 the transition back to idle would be taken at
    // once.
    Anim->SetFloat("Speed", 1.0f);
    Anim->Play("walk", 0, 0.0f);
    // 3.25 loops: the event at 0 fires at 0, 1, 2, 3 and the one at 0.5 at 0.5, 1.5, 2.5.
    const float total = 3.25f;
    // Rounded rather than cut, as the quotient can land just under a whole number. The cases give
    // 195, 13, 5 and 2 frames, the last of which each span more than one loop.
    int steps = static_cast<int>(std::lround(total / GetParam().Step));
    for (int i = 0; i < steps; ++i) {
        EngineLoop::Frame(GetParam().Step);
    }
    EXPECT_EQ(Log->Count("Step"), 7);
    // The time is counted on across loops, 3.25 and not 0.25, so its whole part tells the loops
    // done.
    EXPECT_NEAR(Anim->GetCurrentStateInfo(0).NormalizedTime, total, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Anim, AnimatorLoopEventsTest,
                         ::testing::Values(LoopCase{"SixtyFps", 1.0f / 60.0f},
                                           LoopCase{"QuarterSeconds", 0.25f},
                                           LoopCase{"LongFramesSpanningEvents", 0.65f},
                                           LoopCase{"FramesLongerThanALoop", 1.625f}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(AnimatorTest, LayerWeightBlendsOverTheBaseAndLeavesParametersAlone) {
    Anim->SetFloat("Speed", 0.7f);
    Anim->SetLayerWeight(1, 0.5f);
    EngineLoop::Frame(0.1f);
    // Half way from the rest height 1 to the carry clip's 2. The base layer has no curve for the
    // arm, so the rest value stands in for it.
    EXPECT_NEAR(Arm->GetTransform()->LocalPosition().y, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Anim->GetLayerWeight(1), 0.5f);
    EXPECT_FLOAT_EQ(Anim->GetFloat("Speed"), 0.7f);
    Anim->SetLayerWeight(1, 1.0f);
    EngineLoop::Frame(0.1f);
    EXPECT_NEAR(Arm->GetTransform()->LocalPosition().y, 2.0f, 1e-4f);
    Anim->SetLayerWeight(1, 0.0f);
    EngineLoop::Frame(0.1f);
    // With the weight gone the arm must be put back to rest, not left at the last height the layer
    // wrote.
    EXPECT_NEAR(Arm->GetTransform()->LocalPosition().y, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, EventsOfALayerAreSentOnlyWhileItWeighs) {
    Run(2.0f, 0.25f);
    EXPECT_EQ(Log->Count("EnableTool"), 0);
    Anim->SetLayerWeight(Anim->GetLayerIndex("Tool"), 1.0f);
    Run(2.0f, 0.25f);
    // Two seconds are two loops of the chop clip, and each passes its event at 0.5 once.
    EXPECT_EQ(Log->Count("EnableTool"), 2);
}

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndIsUsedUp) {
    EngineLoop::Frame(0.1f);
    Anim->SetTrigger("Hit");
    EngineLoop::Frame(0.1f);
    EXPECT_EQ(State(), "hit");
    // Taking the transition clears the trigger. Left set, it would pull the character from any
    // state into hit again, and the idle check below would fail.
    EXPECT_FALSE(Anim->GetBool("Hit"));
    Anim->Play("idle");
    EngineLoop::Frame(0.1f);
    EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, CrossFadeBlendsThePose) {
    Anim->Play("walk", 0, 0.5f);  // the leg at 40 degrees
    Anim->SetFloat("Speed", 1.0f);
    // A tiny frame gets the walk pose onto the leg before the fade starts; the high Speed keeps
    // the walk from falling back to idle in it.
    EngineLoop::Frame(0.001f);
    Anim->CrossFade("idle", 0.4f);
    EXPECT_TRUE(Anim->IsInTransition(0));
    // Half of the 0.4 s fade. Idle holds the leg at 0, so the angle must lie clearly between that
    // and the walk's 40; the limits are wide because the walk may move on during the fade.
    EngineLoop::Frame(0.2f);
    const float halfway = Leg->GetTransform()->LocalEulerAngles().x;
    EXPECT_GT(halfway, 5.0f);
    EXPECT_LT(halfway, 35.0f);
    // Set before the fade ends, or idle's own transition would lead straight back to the walk. The
    // 0.3 s that follow outlast the 0.2 s left of the fade.
    Anim->SetFloat("Speed", 0.0f);
    EngineLoop::Frame(0.3f);
    EXPECT_FALSE(Anim->IsInTransition(0));
    EXPECT_NEAR(Leg->GetTransform()->LocalEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, HeldPoseIsTheKeysOwnAndComesBackWhenCodeMovesTheBone) {
    Engine::Transform* leg = Leg->GetTransform();
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared, without its sign.
    const auto near = [](const glm::quat& a, const glm::quat& b) {
        return std::abs(glm::dot(a, b)) > 0.99999f;
    };
    Anim->Play("raise", 0, 0.0f);
    // The first key is at 0.2 s, so at 0.1 s the pose must be that key's value and not a mix with
    // the rest pose.
    EngineLoop::Frame(0.1f);  // before the first key
    EXPECT_TRUE(near(leg->LocalRotation(), Engine::QuaternionFromEuler({10, 20, 0})));
    Run(0.6f);  // past the end: the last key holds
    const glm::quat last = Engine::QuaternionFromEuler({70, 0, 30});
    EXPECT_TRUE(near(leg->LocalRotation(), last));
    // Nothing in the held clip changes from here on, so an animator that skips unchanged poses
    // must still notice that the bone was moved and write the key again.
    leg->SetLocalEulerAngles({0, 90, 0});
    EngineLoop::Frame(0.1f);
    EXPECT_TRUE(near(leg->LocalRotation(), last));
}

// A bone destroyed, at once or at the end of the frame, is no longer written; the rest of the pose still is.
TEST_F(AnimatorTest, ADestroyedBoneIsLeftOutOfThePose) {
    for (const bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the end of the frame");
        Anim->SetLayerWeight(Anim->GetLayerIndex("Carry"), 1.0f);
        Anim->SetFloat("Speed", 1.0f);
        Run(0.25f);
        if (immediate) {
            Engine::Scene::DestroyImmediate(Leg);
        } else {
            Engine::Scene::Destroy(Leg);
        }
        // Moves the arm off the carry height of 2, so that the check below passes only if the pose
        // is written again after the leg is gone.
        Arm->GetTransform()->SetLocalPosition({0, 1, 0});
        Run(0.25f);
        EXPECT_EQ(Arm->GetTransform()->LocalPosition(), glm::vec3(0, 2, 0));
        // A fresh character for the next case.
        TearDown();
        // Also runs after the last case, which leaves the framework's own TearDown a character to
        // clear.
        SetUp();
    }
}

// A character parked out of the scene's active part (as pooled views are) stops where it is and walks on
// when it comes back; one disabled by another's event handler does not move in that frame.
TEST_F(AnimatorTest, ParkedOrDisabledAnimatorsStandAndResume) {
    SceneObject* holder = SceneObject::Create("Pool");
    holder->SetActive(false);
    Anim->SetFloat("Speed", 1.0f);
    Run(0.2f);
    ASSERT_EQ(State(), "walk");
    Root->GetTransform()->SetParent(holder->GetTransform());
    const glm::quat parked = Leg->GetTransform()->LocalRotation();
    // The walk sends nothing but Step, so the length of the whole list can be compared with the
    // count of Step further down.
    const size_t steps = Log->Events.size();
    Run(1.0f);
    EXPECT_EQ(Leg->GetTransform()->LocalRotation(), parked);
    EXPECT_EQ(Log->Events.size(), steps);
    Root->GetTransform()->SetParent(nullptr);
    Run(1.0f);
    EXPECT_NE(Leg->GetTransform()->LocalRotation(), parked);
    // One second is one loop of the walk, which passes the event at the start and the one at 0.5
    // once each. Time spent parked would have added more.
    EXPECT_EQ(Log->Count("Step"), static_cast<int>(steps) + 2);

    SceneObject* other = SceneObject::Create("Other");
    SceneObject* otherLeg = SceneObject::Create("Leg", other->GetTransform());
    auto* otherAnim = other->AddComponent<Animator>();
    otherAnim->SetController(Controller());
    otherAnim->SetFloat("Speed", 1.0f);
    otherAnim->Play("walk", 0, 0.25f);
    struct Disabler : Engine::Behaviour, Engine::IAnimationEventReceiver {
        Animator* Target = nullptr;
        void OnAnimationEvent(std::string_view) override { Target->SetEnabled(false); }
    };
    Root->AddComponent<Disabler>()->Target = otherAnim;
    Anim->Play("walk", 0, 0.0f);
    // Taken before the other character has had a frame, so this is its rest rotation, and any pose
    // written by its walk would differ.
    const glm::quat before = otherLeg->GetTransform()->LocalRotation();
    EngineLoop::Frame(0.1f);  // the Step at the start disables the other before its turn
    EXPECT_EQ(otherLeg->GetTransform()->LocalRotation(), before);
    otherAnim->SetEnabled(true);
    EngineLoop::Frame(0.1f);
    EXPECT_NE(otherLeg->GetTransform()->LocalRotation(), before);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
    Engine::LogCapture capture;
    Anim->Play("fly");
    Anim->SetFloat("Height", 1.0f);
    Anim->SetFloat("Height", 2.0f);
    // Three calls but two warnings: one for the state and one for the parameter, whose second use
    // stays silent.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 2);
    EXPECT_EQ(State(), "idle");
}

// Destroys its object on the first event it hears; counts calls outside, as the object is gone afterwards.
class Killer : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    // Points at a counter owned by the test, which must outlive the character.
    int* Calls = nullptr;
    void OnAnimationEvent(std::string_view) override {
        ++*Calls;
        // Destroys this component too, so no member may be touched after this line.
        Engine::Scene::DestroyImmediate(Owner());
    }
};

TEST_F(AnimatorTest, EventHandlerDestroyingTheCharacterStopsLaterEvents) {
    int calls = 0;
    Root->AddComponent<Killer>()->Calls = &calls;
    Anim->Play("attack", 0, 0.0f);
    // The events are at 0.2 and 0.5 s. After the first, the animator sending them is gone, so it
    // has to stop there and not go on to the second.
    EngineLoop::Frame(0.6f);  // both events due in one frame
    EXPECT_EQ(calls, 1);
}

// Animators share what they work out from a controller: characters with controllers that differ only in a
// transition's target each take their own, side by side and again once the first controllers are gone.
TEST(AnimatorControllerTest, EachControllerIsReadForItself) {
    const std::vector<std::string> targets = {"walk", "attack", "raise"};
    for (const char* round : {"first", "after the first ones are gone"}) {
        SCOPED_TRACE(round);
        std::vector<Animator*> animators;
        for (const std::string& target : targets) {
            std::string json = CONTROLLER;
            const std::string from = R"("to": "walk")";
            // Redirects the one transition out of idle that waits for Speed, so a single frame
            // shows which controller an animator follows.
            json.replace(json.find(from), from.size(), R"("to": ")" + target + "\"");
            auto controller = std::make_shared<AnimatorController>();
            Engine::FromJson(Engine::Json::parse(json), *controller);
            SceneObject* body = SceneObject::Create("Body");
            SceneObject::Create("Leg", body->GetTransform());
            animators.push_back(body->AddComponent<Animator>());
            // The test gives up its own reference, so it does not keep a controller alive into the
            // next round. New controllers may then get the addresses of old ones, which would
            // expose shared data looked up by address alone.
            animators.back()->SetController(std::move(controller));
            animators.back()->SetFloat("Speed", 1.0f);
        }
        EngineLoop::Frame(0.1f);
        for (size_t i = 0; i < targets.size(); ++i) {
            EXPECT_EQ(animators[i]->GetCurrentStateInfo(0).Name, targets[i]);
        }
        EngineLoop::Reset();
    }
}

TEST(AnimatorAssetTest, LoadsItsControllerByName) {
    const auto folder = std::filesystem::temp_directory_path() / "frontier_anim_test";
    std::filesystem::create_directories(folder / "Animators");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the controller is loaded from it.
    std::ofstream(folder / "Animators" / "Walker.json") << CONTROLLER;
    const auto previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(folder);
    // Cleared after the root changes, so that the name is looked up in the new folder; done again
    // at the end, so that this controller does not outlast its file.
    AnimatorController::ResetCache();

    SceneObject* body = SceneObject::Create("Body");
    SceneObject::Create("Leg", body->GetTransform());
    auto* animator = body->AddComponent<Animator>();
    animator->SetControllerName("Animators/Walker");
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->LayerCount(), 3);
    EXPECT_TRUE(animator->HasParameter("Speed"));
    {
        Engine::LogCapture capture;
        body->AddComponent<Animator>()->SetControllerName("Animators/Missing");
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    }

    Engine::Resources::SetRoot(previous);
    AnimatorController::ResetCache();
    std::filesystem::remove_all(folder);
    EngineLoop::Reset();
}

// ---- Legacy clips ----

Engine::AnimationClip SpawnClip() {
    // The keys are listed with the later one first. A scale of 0.5 at 0.25 s comes out only if
    // they are read in order of time, not in the order written.
    Engine::AnimationClip clip;
    Engine::FromJson(Engine::Json::parse(R"({"name": "Spawn", "length": 0.5,
        "curves": [{"path": "Body", "property": "localScale", "keys": [{"t": 0.5, "v": [1, 1, 1]}, {"t": 0, "v": [0, 0, 0]}]}],
        "events": [{"time": 0.5, "function": "Confetti"}]})"),
                     clip);
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Station = SceneObject::Create("Station");
        Body = SceneObject::Create("Body", Station->GetTransform());
        Log = Station->AddComponent<EventLog>();
        Clips = Station->AddComponent<Engine::Animation>();
        // Turned off before the clip is added, so each test starts with nothing playing.
        Clips->SetPlayAutomatically(false);
        Clips->AddClip(SpawnClip());
    }
    void TearDown() override { EngineLoop::Reset(); }

    SceneObject* Station = nullptr;
    SceneObject* Body = nullptr;
    EventLog* Log = nullptr;
    Engine::Animation* Clips = nullptr;
};

TEST_F(AnimationTest, PlaysAClipByNameToItsEnd) {
    EXPECT_FALSE(Clips->IsPlaying());
    ASSERT_TRUE(Clips->Play("Spawn"));
    EngineLoop::Frame(0.25f);
    EXPECT_TRUE(Clips->IsPlaying("Spawn"));
    EXPECT_NEAR(Body->GetTransform()->LocalScale().x, 0.5f, 1e-4f);
    // Playing it again while it plays goes on.
    Clips->Play("Spawn");
    // 0.25 and 0.3 s together pass the end at 0.5. Had the second Play restarted the clip, it
    // would still be playing here, at a scale of 0.6. The event on the very last instant must
    // still be sent, once.
    EngineLoop::Frame(0.3f);
    EXPECT_FALSE(Clips->IsPlaying());
    EXPECT_NEAR(Body->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Log->Count("Confetti"), 1);
    EngineLoop::Frame(1.0f);
    EXPECT_EQ(Log->Count("Confetti"), 1);
}

TEST_F(AnimationTest, StopRewindsAndUnknownClipsAreRefused) {
    Clips->Play();
    EngineLoop::Frame(0.25f);
    Clips->Stop();
    EXPECT_FALSE(Clips->IsPlaying());
    Clips->Play();
    EngineLoop::Frame(0.1f);
    // 0.1 of 0.5 s gives a scale of 0.2 from the start; going on from where it was stopped would
    // give 0.7.
    EXPECT_NEAR(Body->GetTransform()->LocalScale().x, 0.2f, 1e-4f);
    Engine::LogCapture capture;
    EXPECT_FALSE(Clips->Play("Upgrade"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1);
}

TEST(AnimationAutoPlayTest, DefaultClipStartsWhenEnabled) {
    SceneObject* gates = SceneObject::Create("Gates");
    // Inactive before the component is added, so that adding the clip starts nothing and
    // activation is what does.
    gates->SetActive(false);
    SceneObject::Create("Body", gates->GetTransform());
    auto* clips = gates->AddComponent<Engine::Animation>();
    clips->AddClip(SpawnClip());
    EXPECT_FALSE(clips->IsPlaying());
    gates->SetActive(true);
    EXPECT_TRUE(clips->IsPlaying("Spawn"));
    Engine::LogCapture capture;  // no receiver for its event
    EngineLoop::Frame(1.0f);
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Warning, "Animation event Confetti on Gates has no receiver"));
    EngineLoop::Reset();
}

}  // namespace
