/*
 * Checks how a drag vector becomes a walking velocity and a facing, using nothing but a
 * UnitMovement and a yaw quaternion. The expected velocity is the input negated, brought to unit
 * length, turned by the yaw and multiplied by the speed. Rotate gives a facing only once Move has
 * had a real input, so a test that wants one calls Move first. An input that stops the unit
 * returns zero but leaves the stored velocity and facing as they were. Each test builds its own
 * UnitMovement, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Transform.h"
#include "game/units/player/UnitMovement.h"

namespace {

using Game::Scripts::UnitMovement;

constexpr float SPEED = 4.0f;

// The steering vector points from the finger back to the press point, so a drag to the right gives a
// negative x and a drag up the screen a negative y.
struct SteerCase {
    std::string Name;
    glm::vec2 Input;
    float Yaw;
    glm::vec3 Direction;  // expected walking direction, unit length
};

class UnitMovementSteerTest : public ::testing::TestWithParam<SteerCase> {};

// For UpYaw45 the input (0, -1) means forward, (0, 0, 1); 45 degrees of yaw turn that into (H, 0,
// H), so at a speed of 4 both x and z come to about 2.83.
TEST_P(UnitMovementSteerTest, WalksAtFullSpeedTheWayOfTheDragTurnedByTheCameraYaw) {
    const SteerCase& row = GetParam();
    UnitMovement movement;
    const glm::quat yaw = Engine::QuaternionFromEuler({0.0f, row.Yaw, 0.0f});

    const glm::vec3 velocity = movement.Move(row.Input, SPEED, 0.0f, yaw);

    EXPECT_NEAR(velocity.x, row.Direction.x * SPEED, 1e-4f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-6f);
    EXPECT_NEAR(velocity.z, row.Direction.z * SPEED, 1e-4f);
}

// The square root of one half: each part of a unit vector that lies midway between two axes.
const float H = 0.70710678f;

// The last two rows show that the drag's length does not change the speed: 0.003 still walks at 4,
// and (-300, -100), with a length of about 316.23, keeps only its direction.
INSTANTIATE_TEST_SUITE_P(
    Steering, UnitMovementSteerTest,
    ::testing::Values(
        SteerCase{"UpYaw0", {0.0f, -1.0f}, 0.0f, {0.0f, 0.0f, 1.0f}},
        SteerCase{"DownYaw0", {0.0f, 1.0f}, 0.0f, {0.0f, 0.0f, -1.0f}},
        SteerCase{"RightYaw0", {-1.0f, 0.0f}, 0.0f, {1.0f, 0.0f, 0.0f}},
        SteerCase{"LeftYaw0", {1.0f, 0.0f}, 0.0f, {-1.0f, 0.0f, 0.0f}},
        SteerCase{"UpRightYaw0", {-1.0f, -1.0f}, 0.0f, {H, 0.0f, H}},
        SteerCase{"UpYaw45", {0.0f, -1.0f}, 45.0f, {H, 0.0f, H}},
        SteerCase{"RightYaw45", {-1.0f, 0.0f}, 45.0f, {H, 0.0f, -H}},
        SteerCase{"UpYaw90", {0.0f, -1.0f}, 90.0f, {1.0f, 0.0f, 0.0f}},
        SteerCase{"OnePixelIsFullSpeed", {0.0f, -0.003f}, 0.0f, {0.0f, 0.0f, 1.0f}},
        SteerCase{"LongDragKeepsItsDirection", {-300.0f, -100.0f}, 0.0f, {0.9486833f, 0.0f, 0.3162278f}}),
    [](const ::testing::TestParamInfo<SteerCase>& info) { return info.param.Name; });

// The input has length 50, so it is scaled by 2 / 50 to (-1.2, -1.6). The clamped vector keeps the
// sign of the input, unlike the walking direction.
TEST(UnitMovementTest, LongInputIsClampedToLengthTwo) {
    UnitMovement movement;
    movement.Move({-30.0f, -40.0f}, SPEED, 0.0f, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(movement.DirectionClamped().x, -1.2f, 1e-5f);
    EXPECT_NEAR(movement.DirectionClamped().y, -1.6f, 1e-5f);
}

TEST(UnitMovementTest, StoppingInputGivesZeroAndKeepsTheLastDirectionAndFacing) {
    UnitMovement movement;
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    movement.Move({-1.0f, 0.0f}, SPEED, 0.0f, none);
    const glm::vec3 walked = movement.CurrentSpeed();

    EXPECT_EQ(movement.Move({0.0f, 0.0f}, SPEED, 0.0f, none), glm::vec3(0.0f));
    // Just below the stop threshold: squared length 0.9e-10.
    EXPECT_EQ(movement.Move({0.0f, 0.94e-5f}, SPEED, 0.0f, none), glm::vec3(0.0f));
    // The stored velocity is still that of the last real step, so CurrentSpeed cannot tell whether
    // the unit stands still; the value Move returns can.
    EXPECT_EQ(movement.CurrentSpeed(), walked);
    const auto facing = movement.Rotate();
    ASSERT_TRUE(facing.has_value());
    EXPECT_NEAR(movement.Rotation().y, 90.0f, 1e-4f);
}

TEST(UnitMovementTest, FacingFollowsTheWalkingDirection) {
    struct Row {
        glm::vec2 Input;
        float Yaw;
        float Facing;
    };
    for (const Row& row :
         {Row{{0.0f, -1.0f}, 0.0f, 0.0f}, Row{{-1.0f, 0.0f}, 0.0f, 90.0f}, Row{{0.0f, 1.0f}, 0.0f, 180.0f},
          Row{{1.0f, 0.0f}, 0.0f, 270.0f}, Row{{0.0f, -1.0f}, 45.0f, 45.0f}}) {
        UnitMovement movement;
        movement.Move(row.Input, SPEED, 0.0f, Engine::QuaternionFromEuler({0.0f, row.Yaw, 0.0f}));
        const auto facing = movement.Rotate();
        ASSERT_TRUE(facing.has_value());
        const glm::vec3 forward = *facing * glm::vec3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(movement.Rotation().y, row.Facing, 1e-3f)
            << "input " << row.Input.x << "," << row.Input.y;
        // A dot product of 1 means that the turned +z axis points along the walk, so the
        // quaternion has to agree with the angle checked above. Every row has a non-zero input,
        // which the normalising needs.
        EXPECT_NEAR(glm::dot(forward, glm::normalize(movement.CurrentSpeed())), 1.0f, 1e-5f);
    }
}

TEST(UnitMovementTest, NoFacingBeforeTheFirstStep) {
    UnitMovement movement;
    EXPECT_FALSE(movement.Rotate().has_value());
}

}  // namespace
