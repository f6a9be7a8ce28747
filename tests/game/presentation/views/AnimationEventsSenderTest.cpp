/*
 * Checks how animation clips reach game code: the animator plays the character's controller, the
 * sender on the same object turns clip events into AnimationEventType values and passes them to
 * its one listener. A recorder takes the listener's place and keeps the values in order of
 * arrival. The table of cases runs the real animator asset frame by frame, while a separate test
 * calls the sender's methods directly. The last test covers the collision listener, which forwards
 * trigger contacts from the physics step. The engine loop is global, so each test resets it before
 * and after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/presentation/views/AnimationEventsSender.h"
#include "game/presentation/views/CollisionListener.h"
#include "game/presentation/views/IAnimationEventsListener.h"

namespace Game::Scripts {
namespace {

// Keeps duplicates and order, so a comparison with the expected list also fails on an event raised
// twice or too early.
struct Recorder : IAnimationEventsListener {
    void ExecuteEvent(AnimationEventType eventType) override { Events.push_back(eventType); }
    std::vector<AnimationEventType> Events;
};

struct ClipCase {
    std::string Name;
    // The state to restart on the base layer; empty for none.
    std::string State;
    // The layer whose weight becomes 1; -1 for none.
    int Layer;
    float Seconds;
    std::vector<AnimationEventType> Expected;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in failures
    // instead of its raw bytes.
    friend void PrintTo(const ClipCase& row, std::ostream* out) { *out << row.Name; }
};

class CharacterClipEventsTest : public ::testing::TestWithParam<ClipCase> {
protected:
    void SetUp() override {
        Engine::EngineLoop::Reset();
        // The controller is loaded by name, so the root of the assets must be set before the test
        // body creates the animator.
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    }
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

// The character's animator asset raises the events of the art contract at its clip times.
TEST_P(CharacterClipEventsTest, ReachTheListenerOnce) {
    const ClipCase& row = GetParam();
    auto* body = Engine::SceneObject::Create("Body");
    auto* animator = body->AddComponent<Engine::Animator>();
    animator->SetControllerName("Animators/Character");
    auto* sender = body->AddComponent<AnimationEventsSender>();
    Recorder recorder;
    // The sender is given a pointer to a local. The recorder leaves scope before TearDown resets
    // the loop, so no frame may run after the test body.
    sender->AssignListener(&recorder);
    // This frame comes before the state and the layer weight are touched and is not counted in the
    // row's seconds.
    Engine::EngineLoop::Frame(1.0f / 60.0f);
    if (!row.State.empty()) {
        animator->Play(row.State, -1, 0.0f);
    }
    if (row.Layer >= 0) {
        animator->SetLayerWeight(row.Layer, 1.0f);
    }
    // The cast drops a partial frame: 1.5 seconds give 90 frames.
    for (int frame = 0; frame < static_cast<int>(row.Seconds * 60.0f); ++frame) {
        Engine::EngineLoop::Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(recorder.Events, row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharacterClipEventsTest,
    ::testing::Values(ClipCase{"IdleRaisesNothing", "", -1, 2.0f, {}},
                      ClipCase{"AttackStartsThenFinishesOnce",
                               "attack",
                               -1,
                               1.5f,
                               {AnimationEventType::AttackStart, AnimationEventType::AttackFinish}},
                      ClipCase{"ToolSwingSwitchesTheHitColliderEveryLoop",
                               "",
                               2,
                               1.5f,
                               {AnimationEventType::EnableTool, AnimationEventType::DisableTool,
                                AnimationEventType::EnableTool, AnimationEventType::DisableTool}},
                      ClipCase{"ToolLayerAtWeightZeroIsSilent", "", -1, 1.0f, {}}),
    [](const auto& info) { return info.param.Name; });

// The first AttackStart comes before a listener is assigned and must be dropped, not kept for
// later. Of the six calls after that, the one with an unknown name adds nothing, so five events
// remain.
TEST(AnimationEventsSenderTest, MethodsMapToTheirEventsAndWithoutListenerNothingHappens) {
    Engine::EngineLoop::Reset();
    auto* sender = Engine::SceneObject::Create("Body")->AddComponent<AnimationEventsSender>();
    sender->AttackStart();
    Recorder recorder;
    sender->AssignListener(&recorder);
    sender->Confetti();
    sender->EnableTool();
    sender->DisableTool();
    sender->AttackStart();
    sender->AttackFinish();
    sender->OnAnimationEvent("Unknown");
    EXPECT_EQ(recorder.Events, (std::vector<AnimationEventType>{
                                   AnimationEventType::Confetti, AnimationEventType::EnableTool,
                                   AnimationEventType::DisableTool, AnimationEventType::AttackStart,
                                   AnimationEventType::AttackFinish}));
    // Done while the recorder is still in scope, so the scene goes before the listener it points
    // to.
    Engine::EngineLoop::Reset();
}

// Both spheres start at the origin and overlap, so the first physics step reports the entry;
// moving one 50 units away makes the next step report the exit.
TEST(CollisionListenerTest, RaisesContactsOfAnyLayer) {
    Engine::EngineLoop::Reset();
    auto* sphere = Engine::SceneObject::Create("Detection");
    sphere->AddComponent<Engine::SphereCollider>()->SetTrigger(true);
    auto* listener = sphere->AddComponent<CollisionListener>();
    int entered = 0;
    int exited = 0;
    listener->OnEnter.Add([&entered](Engine::Collider&) { ++entered; });
    listener->OnExit.Add([&exited](Engine::Collider&) { ++exited; });
    auto* other = Engine::SceneObject::Create("Other");
    // A layer other than the default, to show that the listener does not filter by layer.
    other->SetLayer(21);
    other->AddComponent<Engine::SphereCollider>();
    Engine::Physics::Simulate(0.02f);
    EXPECT_EQ(entered, 1);
    other->GetTransform()->SetPosition({50, 0, 0});
    Engine::Physics::Simulate(0.02f);
    EXPECT_EQ(exited, 1);
    Engine::EngineLoop::Reset();
}

}  // namespace
}  // namespace Game::Scripts
