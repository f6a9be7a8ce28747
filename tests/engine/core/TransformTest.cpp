#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"

namespace {

using Engine::SceneObject;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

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

TEST_P(EulerTest, RotatesForwardAndRoundTrips) {
    const EulerCase& c = GetParam();
    SceneObject* object = SceneObject::Create("A");
    object->GetTransform()->SetEulerAngles(c.Degrees);
    ExpectNear(object->GetTransform()->Forward(), c.ForwardAfter);
    ExpectNear(Engine::QuaternionFromEuler(object->GetTransform()->EulerAngles()) * glm::vec3(0, 0, 1),
               c.ForwardAfter);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{"YawRight", {0, 90, 0}, {1, 0, 0}},
                                           EulerCase{"YawBack", {0, 180, 0}, {0, 0, -1}},
                                           EulerCase{"PitchDown", {90, 0, 0}, {0, -1, 0}},
                                           EulerCase{"RollKeepsForward", {0, 0, 45}, {0, 0, 1}},
                                           EulerCase{
                                               "PitchThenYaw", {45, 90, 0}, {0.70710678f, -0.70710678f, 0}}),
                         [](const auto& info) { return std::string(info.param.Name); });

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

    child->GetTransform()->SetParent(parent->GetTransform(), true);
    ExpectNear(child->GetTransform()->Position(), {0, 0, 5});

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
    b->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetTransform()->GetChild(0), b->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetTransform()->Find("B/C")->Name(), "C");
    EXPECT_EQ(root->GetTransform()->Find("B/X"), nullptr);
}

TEST_F(TransformTest, ParentCannotMoveUnderItsChild) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root->GetTransform());
    root->GetTransform()->SetParent(child->GetTransform());
    EXPECT_EQ(root->GetTransform()->Parent(), nullptr);
}

}  // namespace
