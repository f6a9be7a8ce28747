/*
 * These tests steer a player by dragging a pointer and check the velocity, state and facing that
 * result. Pointer events are queued in the engine's shared input, applied by an engine frame,
 * turned into a walking direction by InputModel and carried out by the player's own update.
 * PlayerSteering bundles these steps and resets the shared input before and after each use, so
 * that a held pointer doesn't leak into the next test. The cases cover directions under different
 * map yaws, release, a finger held still, and pausing.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "framework/model/Models.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/InputModel.h"
#include "tests/game/units/UnitsWorld.h"
#include "tests/game/units/player/PlayerUnit.h"

namespace Game::Scripts {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
const glm::vec2 PRESS{400.0f, 300.0f};

// Writes the yaw into the balance text by swapping one literal piece of it. That piece must appear
// in TEST_BALANCE exactly as spelled here: if it is not found, replace() throws std::out_of_range.
std::string Balance(float yaw) {
    std::string balance = Testing::TEST_BALANCE;
    const std::string from = "\"YMapRotate\": 0";
    balance.replace(balance.find(from), from.size(), "\"YMapRotate\": " + std::to_string(yaw));
    return balance;
}

// A player steered by the input model, fed through the engine's input like the window feeds it: each
// Frame applies the queued pointer events, then the input model updates as the frame loop runs it.
class PlayerSteering {
public:
    // The world is built from the initialiser list, so it already exists when the body creates the
    // player. The yaw has to be in the balance text by then, which is why it is a constructor
    // argument.
    explicit PlayerSteering(float yaw = 0.0f) : _world(Balance(yaw)) {
        Engine::Input::Current().Reset();
        Player = Testing::StartedPlayer();
        Input = GeneralTools::Model::Models::Add<InputModel>();
        Input->Start();
        // This also switches the input to Play, as SettingThePlayerSwitchesInputOn shows; no
        // separate SetState is needed.
        Input->SetPlayer(Player);
    }
    ~PlayerSteering() { Engine::Input::Current().Reset(); }
    // Not copyable, because the destructor resets the shared input and the end of a copy would cut
    // off the drag of the original.
    PlayerSteering(const PlayerSteering&) = delete;
    PlayerSteering& operator=(const PlayerSteering&) = delete;

    // The order matters: the input model needs the pointer events of this frame, and the player
    // needs the direction the model has just set. In another order the checks would see the
    // previous frame's result.
    void Frame() {
        Engine::EngineLoop::Frame(FRAME);
        Input->Update(FRAME);
        Player->Update(FRAME);
    }
    glm::vec3 Velocity() const { return Player->View()->PhysicsBody()->Velocity(); }
    float MoveSpeed() const {
        // The walking speed reaches the animator as its "Speed" parameter.
        return Player->View()->AnimationController()->GetFloat("Speed");
    }
    float Speed() const { return Player->GetParam(GameParamType::Speed)->Value(); }

    std::shared_ptr<UnitModel> Player;
    std::shared_ptr<InputModel> Input;

private:
    Testing::UnitsWorld _world;
};

struct DragCase {
    std::string Name;
    glm::vec2 Drag;  // pixels from the press point, screen y up
    float Yaw;
    glm::vec3 Walk;  // expected walking direction
};

// Needs no fixture state; each case builds its own PlayerSteering, as the yaw differs.
class DragSteeringTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragSteeringTest, DraggingAnywhereWalksTheWayOfTheDragAtTheMapsYaw) {
    const DragCase& row = GetParam();
    PlayerSteering steering(row.Yaw);
    Engine::Input::Current().PressPointer(PRESS);
    // The press gets a frame to itself, so the press point is settled before the pointer moves
    // away from it.
    steering.Frame();
    Engine::Input::Current().MovePointer(PRESS + row.Drag);
    steering.Frame();

    const glm::vec3 velocity = steering.Velocity();
    EXPECT_EQ(steering.Player->State(), UnitState::Moving);
    EXPECT_NEAR(glm::length(velocity), steering.Speed(), 1e-4f) << "full speed whatever the drag's length";
    // Both vectors have length 1, so their dot product is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(glm::normalize(velocity), row.Walk), 1.0f, 1e-4f);
    EXPECT_NEAR(steering.MoveSpeed(), steering.Speed(), 1e-4f);
    // The character faces where it walks.
    const glm::vec3 forward = steering.Player->View()->GetTransform()->Forward();
    EXPECT_NEAR(glm::dot(forward, row.Walk), 1.0f, 1e-4f);
}

// The square root of one half: both components of a unit vector that points along a diagonal.
const float H = 0.70710678f;

// At yaw 0, screen right is +x and screen up is +z. A yaw of 45 turns both by the same angle, so
// up becomes (H, 0, H) and right becomes (H, 0, -H). The drag of a single pixel shows that there
// is no dead zone.
INSTANTIATE_TEST_SUITE_P(Drags, DragSteeringTest,
                         ::testing::Values(DragCase{"UpYaw0", {0.0f, 80.0f}, 0.0f, {0.0f, 0.0f, 1.0f}},
                                           DragCase{"RightYaw0", {120.0f, 0.0f}, 0.0f, {1.0f, 0.0f, 0.0f}},
                                           DragCase{"DownLeftYaw0", {-50.0f, -50.0f}, 0.0f, {-H, 0.0f, -H}},
                                           DragCase{"OnePixelUpYaw0", {0.0f, 1.0f}, 0.0f, {0.0f, 0.0f, 1.0f}},
                                           DragCase{"UpYaw45", {0.0f, 80.0f}, 45.0f, {H, 0.0f, H}},
                                           DragCase{"RightYaw45", {120.0f, 0.0f}, 45.0f, {H, 0.0f, -H}}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.Name; });

TEST(InputModelTest, ReleasingStopsAtOnceAndAPressWithinOneFrameMovesNothing) {
    PlayerSteering steering;
    Engine::Input::Current().PressPointer(PRESS);
    steering.Frame();
    Engine::Input::Current().MovePointer(PRESS + glm::vec2(0.0f, 60.0f));
    steering.Frame();
    // Makes sure the player really walks first; otherwise the stop checked below would prove
    // nothing.
    ASSERT_GT(glm::length(steering.Velocity()), 0.0f);

    Engine::Input::Current().ReleasePointer(PRESS + glm::vec2(0.0f, 60.0f));
    steering.Frame();
    // Compared exactly, since the stop is immediate and not a gradual slowing down.
    EXPECT_EQ(steering.Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(steering.MoveSpeed(), 0.0f);
    EXPECT_EQ(steering.Player->State(), UnitState::Idle);

    // Press, move and release are all queued before one frame runs, so by the time the input model
    // updates the pointer is up again and the 90 pixel drag has no effect.
    Engine::Input::Current().PressPointer(PRESS);
    Engine::Input::Current().MovePointer(PRESS + glm::vec2(90.0f, 0.0f));
    Engine::Input::Current().ReleasePointer(PRESS + glm::vec2(90.0f, 0.0f));
    steering.Frame();
    EXPECT_FALSE(steering.Input->Pressed());
    EXPECT_EQ(steering.Input->InputCurrent(), glm::vec2(0.0f));
    EXPECT_EQ(steering.Velocity(), glm::vec3(0.0f));
}

TEST(InputModelTest, AFingerHeldStillAwayFromThePressPointKeepsWalking) {
    PlayerSteering steering;
    Engine::Input::Current().PressPointer(PRESS);
    steering.Frame();
    Engine::Input::Current().MovePointer(PRESS + glm::vec2(-40.0f, 0.0f));
    steering.Frame();
    const glm::vec2 first = steering.Input->InputCurrent();
    // These frames bring no new pointer events, so steering by pointer movement instead of
    // distance would come to a halt here.
    for (int i = 0; i < 5; ++i) {
        steering.Frame();
    }
    // 3 * deltaTime * (press point - pointer), in pixels: the finger's distance, not its speed.
    EXPECT_NEAR(steering.Input->InputCurrent().x, 3.0f * FRAME * 40.0f, 1e-4f);
    EXPECT_EQ(steering.Input->InputCurrent(), first);
    EXPECT_NEAR(glm::dot(glm::normalize(steering.Velocity()), glm::vec3(-1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
}

// The finger stays down and away from the press point throughout the pause, so only the state
// change can account for the player standing still.
TEST(InputModelTest, PauseStopsTheDragAndPlayWaitsForTheNextPress) {
    PlayerSteering steering;
    Engine::Input::Current().PressPointer(PRESS);
    steering.Frame();
    Engine::Input::Current().MovePointer(PRESS + glm::vec2(0.0f, 70.0f));
    steering.Frame();
    ASSERT_GT(glm::length(steering.Velocity()), 0.0f);

    steering.Input->SetState(InputState::Pause);
    EXPECT_EQ(steering.Velocity(), glm::vec3(0.0f)) << "stopped at once, before any frame";
    EXPECT_EQ(steering.Player->State(), UnitState::Idle);
    // A further frame must not pick the drag up again while the input is paused.
    steering.Frame();
    EXPECT_EQ(steering.Velocity(), glm::vec3(0.0f));

    // The finger is still down, but the drag ended with the pause.
    steering.Input->SetState(InputState::Play);
    steering.Frame();
    EXPECT_EQ(steering.Velocity(), glm::vec3(0.0f));
    // Only a release followed by a new press starts another drag; each step gets its own frame.
    Engine::Input::Current().ReleasePointer(PRESS + glm::vec2(0.0f, 70.0f));
    steering.Frame();
    Engine::Input::Current().PressPointer(PRESS);
    steering.Frame();
    Engine::Input::Current().MovePointer(PRESS + glm::vec2(0.0f, 70.0f));
    steering.Frame();
    EXPECT_GT(glm::length(steering.Velocity()), 0.0f);
}

// Builds the world and the input model by hand, because PlayerSteering sets the player in its
// constructor and the None state before it could not be seen.
TEST(InputModelTest, SettingThePlayerSwitchesInputOn) {
    Testing::UnitsWorld world;
    auto input = std::make_shared<InputModel>();
    EXPECT_EQ(input->State(), InputState::None);
    input->SetPlayer(Testing::StartedPlayer());
    EXPECT_EQ(input->State(), InputState::Play);
}

}  // namespace
}  // namespace Game::Scripts
