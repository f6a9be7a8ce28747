/*
 * Checks the placement of objects in a hierarchy: Euler angles, moving between parents, sibling
 * order, lookup by path and the world version number. Most tests build a small tree, change it and
 * compare positions or directions within a tolerance. The version tests are driven by a table of
 * steps, where each step changes or reads the tree and reports whether the child's world placement
 * changed. These reports are then compared with what WorldVersion shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"

namespace {

using Engine::SceneObject;

// Compares each component with a tolerance of 0.0001, since rotations leave rounding errors that
// exact equality would reject.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// Objects are created in the engine's shared scene, so it is reset after each test.
class TransformTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

struct EulerCase {
    const char* Name;
    glm::vec3 Degrees;
    glm::vec3 ForwardAfter;
};

class EulerTest : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

// The angles read back are not compared themselves, because different triples can describe the
// same rotation, above all at a pitch of 90 degrees. They are turned into a rotation again, and
// its forward direction is compared.
TEST_P(EulerTest, RotatesForwardAndRoundTrips) {
    const EulerCase& c = GetParam();
    SceneObject* object = SceneObject::Create("A");
    object->GetTransform()->SetEulerAngles(c.Degrees);
    ExpectNear(object->GetTransform()->Forward(), c.ForwardAfter);
    ExpectNear(Engine::QuaternionFromEuler(object->GetTransform()->EulerAngles()) * glm::vec3(0, 0, 1),
               c.ForwardAfter);
}

// Positive yaw turns forward to the right and positive pitch turns it down. In the last row a
// pitch of 45 takes (0, 0, 1) to (0, -0.707, 0.707), and a yaw of 90 then swings the z part onto
// x, which gives (0.707, -0.707, 0).
INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{"YawRight", {0, 90, 0}, {1, 0, 0}},
                                           EulerCase{"YawBack", {0, 180, 0}, {0, 0, -1}},
                                           EulerCase{"PitchDown", {90, 0, 0}, {0, -1, 0}},
                                           EulerCase{"RollKeepsForward", {0, 0, 45}, {0, 0, 1}},
                                           EulerCase{
                                               "PitchThenYaw", {45, 90, 0}, {0.70710678f, -0.70710678f, 0}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The yaw of -30 comes back as 330, the same direction expressed in the range from 0 to 360.
TEST_F(TransformTest, EulerAnglesComeBackInZeroTo360) {
    SceneObject* object = SceneObject::Create("A");
    object->GetTransform()->SetLocalEulerAngles({10, -30, 20});
    ExpectNear(object->GetTransform()->LocalEulerAngles(), {10, 330, 20});
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetEulerAngles({0, 90, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform()->SetPosition({0, 0, 5});

    // With true the world position stays, so the local one is recomputed. The parent sits at x =
    // 10, is turned by 90 degrees and scaled by 2, so (0, 0, 5) becomes the local position (-2.5,
    // 0, -5).
    child->GetTransform()->SetParent(parent->GetTransform(), true);
    ExpectNear(child->GetTransform()->Position(), {0, 0, 5});

    // With false the local values stay as they are in both calls, so the world position is free to
    // change and has to match the parent's transform of the local point.
    child->GetTransform()->SetParent(nullptr, false);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    const glm::vec3 local = child->GetTransform()->LocalPosition();
    ExpectNear(child->GetTransform()->Position(), parent->GetTransform()->TransformPoint(local));
    EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root->GetTransform());
    SceneObject* b = SceneObject::Create("B", root->GetTransform());
    SceneObject::Create("C", b->GetTransform());
    // Moving B to the front pushes A from index 0 to index 1.
    b->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetTransform()->GetChild(0), b->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetTransform()->Find("B/C")->Name(), "C");
    // A path whose last part is not found gives null, not the deepest object that did match.
    EXPECT_EQ(root->GetTransform()->Find("B/X"), nullptr);
}

TEST_F(TransformTest, ParentCannotMoveUnderItsChild) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root->GetTransform());
    // This would close a loop in the hierarchy, so the call has no effect and Root stays without a
    // parent.
    root->GetTransform()->SetParent(child->GetTransform());
    EXPECT_EQ(root->GetTransform()->Parent(), nullptr);
}

// A grandparent, a parent and a child, changed in turn: after each step the child's world version has risen
// exactly when its world placement changed since the last read, and its matrix is the product of the three
// local placements, whatever was or was not read in between.
struct VersionCase {
    std::string Name;
    // Each step changes the hierarchy and says whether the child's world placement changed.
    std::vector<std::function<bool(Engine::Transform&, Engine::Transform&, Engine::Transform&)>> Steps;
    bool ReadBetweenSteps = true;
};

// Lets the test framework print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const VersionCase& c) {
    return out << c.Name;
}

class WorldVersionTest : public TransformTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(WorldVersionTest, RisesWhenThePlacementChangedAndTheMatrixFollows) {
    SceneObject* top = SceneObject::Create("Top");
    SceneObject* middle = SceneObject::Create("Middle", top->GetTransform());
    SceneObject* child = SceneObject::Create("Child", middle->GetTransform());
    Engine::Transform& t = *top->GetTransform();
    Engine::Transform& m = *middle->GetTransform();
    Engine::Transform& c = *child->GetTransform();
    // The starting point for the first comparison. Only a difference from the last version read
    // matters, not how far the number has risen.
    uint64_t seen = c.WorldVersion();
    bool changedSinceRead = false;
    for (const auto& step : GetParam().Steps) {
        // The step stands on the left of the || so that it runs even when a change is already
        // noted; the other way round it would be skipped.
        changedSinceRead = step(t, m, c) || changedSinceRead;
        if (!GetParam().ReadBetweenSteps) {
            continue;
        }
        const uint64_t now = c.WorldVersion();
        EXPECT_EQ(now != seen, changedSinceRead);
        seen = now;
        changedSinceRead = false;
    }
    const uint64_t last = c.WorldVersion();
    // Without reads in between, the whole series of steps is judged by one comparison with the
    // first version.
    if (!GetParam().ReadBetweenSteps) {
        EXPECT_EQ(last != seen, changedSinceRead);
    }
    // Builds the expected position from the local values of middle and child, scale first, then
    // rotation, then translation, and leaves only the last stage to the top transform.
    const glm::vec3 expected =
        t.TransformPoint(m.LocalPosition() + m.LocalRotation() * (m.LocalScale() * c.LocalPosition()));
    ExpectNear(c.Position(), expected);
}

bool MoveTop(Engine::Transform& t, Engine::Transform&, Engine::Transform&) {
    t.SetPosition(t.Position() + glm::vec3(1, 0, 0));
    return true;
}
// Even a child at the middle's origin, which keeps its position here, gets a new world rotation,
// so this counts as a change.
bool TurnMiddle(Engine::Transform&, Engine::Transform& m, Engine::Transform&) {
    m.SetLocalEulerAngles(m.LocalEulerAngles() + glm::vec3(0, 30, 0));
    return true;
}
bool MoveChild(Engine::Transform&, Engine::Transform&, Engine::Transform& c) {
    c.SetLocalPosition(c.LocalPosition() + glm::vec3(0, 0, 2));
    return true;
}
// Reads the two parents but not the child. Bringing the parents up to date must not hide an
// earlier change from the child.
bool ReadTopAndMiddle(Engine::Transform& t, Engine::Transform& m, Engine::Transform&) {
    (void)t.WorldVersion();
    (void)m.Position();
    return false;
}
// Writing back an equal value must not raise the version.
bool SetTheSamePosition(Engine::Transform& t, Engine::Transform&, Engine::Transform&) {
    t.SetLocalPosition(t.LocalPosition());
    return false;
}
bool ScaleMiddle(Engine::Transform&, Engine::Transform& m, Engine::Transform&) {
    m.SetLocalScale(m.LocalScale() * 2.0f);
    return true;
}

// The last case sets ReadBetweenSteps to false, so its seven steps pile up before the child is
// read again.
const VersionCase VERSION_CASES[] = {
    {"ParentMovesReadEachTime", {MoveTop, MoveTop, TurnMiddle, MoveTop}},
    {"ParentsReadButNotTheChild", {MoveTop, ReadTopAndMiddle, MoveTop, ReadTopAndMiddle, TurnMiddle}},
    {"ChildThenParents", {MoveChild, MoveTop, ScaleMiddle, MoveChild}},
    {"NothingChanges", {SetTheSamePosition, ReadTopAndMiddle}},
    {"ManyChangesUnread",
     {MoveTop, ReadTopAndMiddle, MoveChild, MoveTop, TurnMiddle, ReadTopAndMiddle, MoveTop},
     false},
};

INSTANTIATE_TEST_SUITE_P(Hierarchy, WorldVersionTest, ::testing::ValuesIn(VERSION_CASES),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
