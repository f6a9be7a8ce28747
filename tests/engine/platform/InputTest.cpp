/*
 * Checks input state, haptic pulses and web address filtering through their public calls. The
 * input tests queue press, move and release events on the current Input object, let the fixture's
 * Frames() apply them, then read flags that describe the frame just run. Reading before Frames()
 * still shows the earlier state, so each expectation depends on how many frames came before it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/Url.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::Input;
using Engine::KeyCode;

class InputTest : public FrontierTest::RenderTest {};

TEST_F(InputTest, EventsTakeEffectInTheNextFrameAndLastOneFrame) {
    Input& input = Input::Current();
    input.PressPointer({10, 20});
    EXPECT_FALSE(input.PointerHeld()) << "queued events wait for the frame";
    Frames();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 20));
    EXPECT_EQ(input.PointerDelta(), glm::vec2(0, 0)) << "a press is not a movement";

    input.MovePointer({40, 60});
    Frames();
    EXPECT_FALSE(input.PointerDown());
    EXPECT_TRUE(input.PointerDragged());
    // The delta is measured from the last frame's position: (40, 60) minus (10, 20) is (30, 40).
    EXPECT_EQ(input.PointerDelta(), glm::vec2(30, 40));

    input.ReleasePointer({40, 60});
    Frames();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    Frames();
    EXPECT_FALSE(input.PointerUp());
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeenAndNothingIsHeld) {
    Input& input = Input::Current();
    input.PressPointer({5, 5});
    // Both events are queued before a single frame, so a tap shorter than a frame still sets both
    // the down and the up flag.
    input.ReleasePointer({5, 5});
    Frames();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(InputTest, KeysAreDownOnlyInTheFrameTheyWentDown) {
    Input& input = Input::Current();
    input.PressKey(KeyCode::F11);
    Frames();
    EXPECT_TRUE(input.KeyDown(KeyCode::F11));
    EXPECT_TRUE(input.KeyHeld(KeyCode::F11));
    Frames();
    EXPECT_FALSE(input.KeyDown(KeyCode::F11));
    EXPECT_TRUE(input.KeyHeld(KeyCode::F11));
    input.ReleaseKey(KeyCode::F11);
    Frames();
    EXPECT_TRUE(input.KeyUp(KeyCode::F11));
    EXPECT_FALSE(input.KeyHeld(KeyCode::F11));
}

TEST_F(InputTest, HapticsRecordPulsesInOrder) {
    // Haptics are shared static state, so the test clears them first and resets them again at the
    // end.
    Engine::Haptics::Reset();
    Engine::Haptics::Current().Pulse(Engine::HapticPulse::Light);
    Engine::Haptics::Current().Pulse(Engine::HapticPulse::Medium);
    // A reference cast throws if the current haptics are not the recording kind, so the test fails
    // instead of reading through null.
    const auto& recorded = dynamic_cast<Engine::RecordingHaptics&>(Engine::Haptics::Current());
    EXPECT_EQ(recorded.Pulses(), (std::vector{Engine::HapticPulse::Light, Engine::HapticPulse::Medium}));
    Engine::Haptics::Reset();
}

TEST_F(InputTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Engine::Url::IsWebAddress("https://example.org/game"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(Engine::Url::IsWebAddress("HTTP://example.org"));
    EXPECT_FALSE(Engine::Url::IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(Engine::Url::IsWebAddress("https://example.org/a b"));
    EXPECT_FALSE(Engine::Url::IsWebAddress(""));
}

}  // namespace
