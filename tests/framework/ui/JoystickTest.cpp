/*
 * Checks on-screen joysticks by simulating a finger and reading the resulting direction, handle
 * position and base position. MakeStick builds a stick from JSON and runs one frame; the tests
 * then press, drag and release through the engine's input. A table of drags covers how an offset
 * turns into input under the various settings, and separate tests cover the floating and dynamic
 * behaviour of the base.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/DynamicJoystick.h"
#include "framework/ui/FloatingJoystick.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

// Screen pixels. The base is anchored at the bottom left of a full-screen stick, so the same
// numbers serve as its expected anchored position.
const glm::vec2 PRESS(300, 250);
// Half the 200-pixel base. An offset of this many pixels is full input.
constexpr float RADIUS = 100.0f;

// A stick over the whole 800 x 600 screen (pivot and anchors at the bottom left, so its local points are
// screen pixels) with a 200 x 200 base and a 60 x 60 handle.
std::string StickJson(const std::string& type, const std::string& fields) {
    // The stick names its parts by path, so "Base" and "Base/Handle" must match the child names
    // below. Extra fields go after those two, with a comma only when there are some.
    return R"({"name": "Stick", "components": [)" +
           FrontierTest::RectJson("[0, 0]", "[0, 0]", "[400, 300]", "[800, 600]") +
           R"(, {"type": "Engine::UiImage", "fields": {"_color": {"r": 1, "g": 1, "b": 1, "a": 0}}},
              {"type": ")" +
           type + R"(", "fields": {"background": "Base", "handle": "Base/Handle")" +
           (fields.empty() ? "" : ", " + fields) + R"(}}],
            "children": [{"name": "Base", "components": [)" +
           FrontierTest::RectJson("[0, 0]", "[0, 0]", "[100, 100]", "[200, 200]") +
           R"(, {"type": "Engine::UiImage"}], "children": [{"name": "Handle", "components": [)" +
           FrontierTest::RectJson("[0.5, 0.5]", "[0.5, 0.5]", "[0, 0]", "[60, 60]") +
           R"(, {"type": "Engine::UiImage"}]}]}]})";
}

class JoystickTest : public FrontierTest::UiTest {
protected:
    template <class T>
    T* MakeStick(const std::string& fields = "") {
        // The JSON type name is taken from T, so the component looked up is the one the JSON asked
        // for. The frame that follows runs before the test sends any input.
        T* stick = Build(StickJson(Engine::TypeName<T>(), fields))->template GetComponent<T>();
        Frame();
        return stick;
    }
    // Moving the pointer only changes the input state; the frame lets the stick react to it.
    static void DragTo(glm::vec2 at) {
        Engine::Input::Current().MovePointer(at);
        Frame();
    }
    // The path is relative to the stick.
    static Engine::RectTransform* Rect(Joystick* stick, const std::string& path) {
        return stick->GetTransform()->Find(path)->GetComponent<Engine::RectTransform>();
    }
};

struct DragCase {
    const char* Name;
    // Where the finger goes from the press, in base radii.
    glm::vec2 Offset;
    // Extra JSON fields for the stick; empty keeps its defaults.
    std::string Fields;
    // The expected direction, at most 1 in length unless snapping raises an axis.
    glm::vec2 Input;
    // The expected handle position in pixels, relative to the centre of the base.
    glm::vec2 Handle;
};

class StickInputTest : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(StickInputTest, ADragGivesItsInput) {
    const DragCase& row = GetParam();
    auto* stick = MakeStick<FloatingJoystick>(row.Fields);
    Press(PRESS);
    DragTo(PRESS + row.Offset * RADIUS);
    EXPECT_NEAR(stick->Direction().x, row.Input.x, 1e-4f);
    EXPECT_NEAR(stick->Direction().y, row.Input.y, 1e-4f);
    const glm::vec2 handle = Rect(stick, "Base/Handle")->AnchoredPosition();
    EXPECT_NEAR(handle.x, row.Handle.x, 1e-3f);
    EXPECT_NEAR(handle.y, row.Handle.y, 1e-3f);
}

// One over the square root of two. The offset (2, 2) is longer than 1, so it is shortened to
// length 1, which leaves this much on each axis and puts the handle about 70.7 pixels out on both.
const float DIAGONAL = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Drags, StickInputTest,
    ::testing::Values(
        DragCase{"InsideTheDeadZone", {0.15f, 0}, R"("deadZone": 0.2)", {0, 0}, {0, 0}},
        DragCase{"HalfWay", {0.5f, 0}, R"("deadZone": 0.2)", {0.5f, 0}, {50, 0}},
        DragCase{"BeyondTheEdge", {3, 0}, R"("deadZone": 0.2)", {1, 0}, {100, 0}},
        DragCase{"HandleRangeTwo", {3, 0}, R"("handleRange": 2)", {1, 0}, {200, 0}},
        DragCase{"VerticalDragOnAHorizontalStick", {0, 0.5f}, R"("axisOptions": 1)", {0, 0}, {0, 0}},
        DragCase{"SnapXStraightUp", {0, 0.5f}, R"("snapX": true)", {0, 0.5f}, {0, 50}},
        DragCase{"SnapXUpRight", {0.5f, 0.5f}, R"("snapX": true)", {1, 0.5f}, {50, 50}},
        DragCase{"SnapYStraightRight", {0.5f, 0}, R"("snapY": true)", {0.5f, 0}, {50, 0}},
        DragCase{"Diagonal", {2, 2}, "", {DIAGONAL, DIAGONAL}, {100 * DIAGONAL, 100 * DIAGONAL}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(JoystickTest, AFloatingStickShowsItsBaseUnderTheFingerWhilePressed) {
    auto* stick = MakeStick<FloatingJoystick>();
    int starts = 0;
    int stops = 0;
    stick->StartDrag.Add([&starts] { ++starts; });
    stick->StopDrag.Add([&stops] { ++stops; });
    Engine::SceneObject* base = stick->GetTransform()->Find("Base")->Owner();
    EXPECT_FALSE(base->ActiveSelf());

    Press(PRESS);
    EXPECT_TRUE(base->ActiveSelf());
    EXPECT_EQ(Rect(stick, "Base")->AnchoredPosition(), PRESS);
    Release(PRESS);
    EXPECT_FALSE(base->ActiveSelf());
    EXPECT_EQ(stops, 1) << "also after a press without a drag";
    Press(PRESS);
    DragTo(PRESS + glm::vec2(50, 0));
    Release(PRESS + glm::vec2(50, 0));
    // There were two presses but only one drag, so StartDrag fires on the press itself.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
    // Releasing also brings the direction and the handle back to the centre.
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f));
    EXPECT_EQ(Rect(stick, "Base/Handle")->AnchoredPosition(), glm::vec2(0.0f));
}

TEST_F(JoystickTest, ADynamicStickFollowsTheFingerBeyondItsThreshold) {
    auto* stick = MakeStick<DynamicJoystick>();
    Press(PRESS);
    DragTo(PRESS + glm::vec2(1.5f * RADIUS, 0));
    // The finger is 150 pixels out and the stick reaches 100, so the base moves by the remaining
    // 50, from x 300 to 350. The finger is then exactly one radius from it, which is full input.
    EXPECT_NEAR(Rect(stick, "Base")->AnchoredPosition().x, PRESS.x + 0.5f * RADIUS, 1e-3f);
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
}

TEST_F(JoystickTest, AStickOutsideACanvasSaysSo) {
    // Created before the stick so that it is already listening when the error is logged.
    Engine::LogCapture capture;
    Engine::SceneObject* loose = Build(StickJson("FloatingJoystick", ""));
    // Detaching the stick takes it out of the canvas, which has to happen before PrepareLayout is
    // called by hand.
    loose->GetTransform()->SetParent(nullptr);
    loose->GetComponent<FloatingJoystick>()->PrepareLayout();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "The Joystick is not placed inside a canvas"));
}

}  // namespace
