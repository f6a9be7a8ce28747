/*
 * Checks the helpers that copy, destroy, activate, reparent and layer scene objects, and those
 * that rotate, colour and resize images. The scene tests build small hierarchies and compare
 * paths, states and positions, after which the fixture resets the engine loop so that no objects
 * carry over. Destruction is deferred, so its test advances frames by hand. The image tests need
 * no scene and work on pixel values that can be computed on paper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/tools/DeactivateOnCreate.h"
#include "framework/tools/SceneObjectExtensionMethods.h"

namespace SceneObjectToolsTestTypes {
// A component with a single listed field, whose value shows whether a copy carried the data over.
// It lives in a named namespace, so the registration below can spell out its full type name.
class Marker : public GeneralTools::Pooling::BaseBehaviour {
public:
    int Value = 0;
    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(Marker, Value)}; }
};
}  // namespace SceneObjectToolsTestTypes

FRONTIER_REGISTER_COMPONENT(SceneObjectToolsTestTypes::Marker)

namespace {

using Engine::Image;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Rgba32;
using Engine::SceneObject;
using GeneralTools::Tools::SceneObjectExtensionMethods;
using SceneObjectToolsTestTypes::Marker;

class SceneObjectExtensionMethodsTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

TEST_F(SceneObjectExtensionMethodsTest, CopyWithoutParentGoesBesideTheSource) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* source = SceneObject::Create("Source", parent->GetTransform());
    source->GetTransform()->SetLocalPosition({1, 2, 3});
    source->GetTransform()->SetLocalEulerAngles({0, 45, 0});
    source->GetTransform()->SetLocalScale(glm::vec3(2));
    source->AddComponent<Marker>()->Value = 5;

    // Passing a component copies its whole object and returns the matching component of the copy.
    // A null parent means beside the source, an empty name keeps the source's name, and false
    // leaves the copy inactive.
    Marker* copy = SceneObjectExtensionMethods::Copy(source->GetComponent<Marker>(), nullptr, "", false);
    ASSERT_NE(copy, nullptr);
    // Without this check, handing back the source itself would satisfy the value, path and
    // transform checks below.
    EXPECT_NE(copy, source->GetComponent<Marker>());
    EXPECT_EQ(copy->Value, 5);
    EXPECT_EQ(copy->Owner()->Path(), "Parent/Source") << "beside the source, keeping its name";
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), glm::vec3(1, 2, 3));
    // The angle is compared within a thousandth of a degree to allow for rounding, while position
    // and scale must match exactly.
    EXPECT_NEAR(copy->GetTransform()->LocalEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(copy->GetTransform()->LocalScale(), glm::vec3(2));
    EXPECT_FALSE(copy->Owner()->ActiveSelf());

    SceneObject* other = SceneObject::Create("Other");
    // The object form takes the same arguments: here a given parent and name replace both
    // defaults, and true makes the copy active.
    SceneObject* named = SceneObjectExtensionMethods::Copy(source, other->GetTransform(), "Named", true);
    EXPECT_EQ(named->Path(), "Other/Named");
    EXPECT_TRUE(named->ActiveSelf());
}

TEST_F(SceneObjectExtensionMethodsTest, MissingObjectsAreReported) {
    // The capture comes before the calls, so that it records what each of them logs.
    LogCapture capture;
    // The casts choose between the object form and the component form, which a bare nullptr would
    // not do.
    EXPECT_EQ(SceneObjectExtensionMethods::Copy(static_cast<SceneObject*>(nullptr)), nullptr);
    EXPECT_EQ(SceneObjectExtensionMethods::Copy(static_cast<Marker*>(nullptr)), nullptr);
    SceneObjectExtensionMethods::Destroy(nullptr);
    SceneObjectExtensionMethods::DestroyComponent(nullptr);
    // The object exists but has no Marker, which is reported in the same words as a null object.
    SceneObjectExtensionMethods::Destroy<Marker>(SceneObject::Create("NoMarker"));
    SceneObjectExtensionMethods::DestroySceneObject(nullptr);
    // One message per call, in call order: two copies, three destroy calls, then
    // DestroySceneObject, which speaks of a component because it takes one.
    const std::vector<std::string> expected{"Null prefab",
                                            "Null prefab",
                                            "Can't destroy null obj",
                                            "Can't destroy null obj",
                                            "Can't destroy null obj",
                                            "Can't destroy null component"};
    std::vector<std::string> messages;
    for (const auto& entry : capture.Entries()) {
        messages.push_back(entry.Message);
    }
    // Comparing the whole list also catches an extra, missing or reordered message.
    EXPECT_EQ(messages, expected);
}

TEST_F(SceneObjectExtensionMethodsTest, DestroyWaitsForTheDelayOrTheEndOfTheFrame) {
    // A Ref turns false once its object is destroyed, so it can still be tested afterwards, when a
    // raw pointer could not.
    Engine::Ref<SceneObject> now = SceneObject::Create("Now");
    Engine::Ref<SceneObject> later = SceneObject::Create("Later");
    Engine::Ref<Marker> marker = SceneObject::Create("WithMarker")->AddComponent<Marker>();
    SceneObjectExtensionMethods::Destroy(now.Get());
    SceneObjectExtensionMethods::Destroy(later.Get(), 0.05f);
    // This form takes a component, and the test watches that component disappear.
    SceneObjectExtensionMethods::DestroySceneObject(marker.Get());
    // Destroying without a delay only schedules the work; the object lives on until a frame has
    // run.
    EXPECT_TRUE(now);
    // After 0.02 s the two undelayed objects are gone, while the third still has 0.03 s of its
    // 0.05 s left.
    Engine::EngineLoop::Frame(0.02f);
    EXPECT_FALSE(now);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(later);
    // The total is now 0.02 + 0.04 = 0.06 s, past the delay of 0.05 s.
    Engine::EngineLoop::Frame(0.04f);
    EXPECT_FALSE(later);
}

TEST_F(SceneObjectExtensionMethodsTest, ActivationReparentingAndLayers) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent->GetTransform());
    SceneObject* grandChild = SceneObject::Create("GrandChild", child->GetTransform());
    auto* marker = grandChild->AddComponent<Marker>();
    SceneObjectExtensionMethods::Deactivate(child);
    EXPECT_FALSE(SceneObjectExtensionMethods::IsActivate(marker)) << "a parent's state counts";
    // Activating through a component switches on only its own object and returns the argument. The
    // child above it is still off, so the marker stays inactive in the hierarchy until that child
    // is activated too.
    EXPECT_EQ(SceneObjectExtensionMethods::Activate(marker), marker);
    EXPECT_FALSE(SceneObjectExtensionMethods::IsActivate(marker));
    SceneObjectExtensionMethods::Activate(child);
    EXPECT_TRUE(SceneObjectExtensionMethods::IsActivate(marker));

    // The walk starts at the child and goes down, so the grandchild changes and the parent above
    // keeps layer 0.
    SceneObjectExtensionMethods::SetLayerRecursively(child->GetTransform(), 13);
    EXPECT_EQ(grandChild->Layer(), 13u);
    EXPECT_EQ(parent->Layer(), 0u);
    // Only direct children are listed; the grandchild is left out.
    EXPECT_EQ(SceneObjectExtensionMethods::GetChilds(parent), std::vector<SceneObject*>{child});

    // Moving the parent makes local and world positions differ, which the two reparenting modes
    // below need in order to be told apart.
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    // True keeps the world position: the grandchild stays at 10 and, without a parent, its local
    // position becomes 10 as well.
    SceneObjectExtensionMethods::SetParent(marker, nullptr, true);
    EXPECT_EQ(grandChild->GetTransform()->Position(), glm::vec3(10, 0, 0));
    // False keeps the local position instead, so the local 10 now counts from a parent at 10 and
    // gives 20.
    SceneObjectExtensionMethods::SetParent(marker, parent->GetTransform(), false);
    EXPECT_EQ(grandChild->GetTransform()->Position(), glm::vec3(20, 0, 0));
}

TEST_F(SceneObjectExtensionMethodsTest, LayerMasks) {
    // 33 modulo 32 is 1, and the mask 2 has exactly bit 1 set.
    EXPECT_TRUE(SceneObjectExtensionMethods::HasLayer(2u, 33)) << "layers are taken modulo 32";
    // The second argument is a layer number and not a mask: layer 2 would need the bit of value 4.
    EXPECT_FALSE(SceneObjectExtensionMethods::HasLayer(2u, 2));
    EXPECT_TRUE(SceneObjectExtensionMethods::HasLayer(0x80000000u, 31));
    // 64 is bit 6 and 8192 is bit 13. The layers come out in ascending order.
    EXPECT_EQ(SceneObjectExtensionMethods::HasLayers(8192u | 64u), (std::vector<int>{6, 13}));
}

TEST_F(SceneObjectExtensionMethodsTest, DeactivateOnCreateHidesItsObjectOnCreation) {
    SceneObject* object = SceneObject::Create("Hidden");
    // No frame runs before the check, so the component must hide its object while it is being
    // added.
    object->AddComponent<GeneralTools::Tools::DeactivateOnCreate>();
    EXPECT_FALSE(object->ActiveSelf());
}

Rgba32 Pixel(uint8_t value) {
    return {value, value, value, 255};
}

// A 3 by 2 image becomes 2 by 3. Pixel (1, 0) of the result comes from source pixel (3 - 1 - 0, 1)
// = (2, 1), whose value is 21.
TEST(TextureHelpersTest, RotateReadsEachSourceColumnFromTheLast) {
    // 3 wide, 2 high; the pixel value is 10 * x + y.
    Image source(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            source.SetPixel(x, y, Pixel(static_cast<uint8_t>(10 * x + y)));
        }
    }
    const Image rotated = SceneObjectExtensionMethods::CopyAndRotate(source);
    ASSERT_EQ(rotated.Width(), 2);
    ASSERT_EQ(rotated.Height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(rotated.GetPixel(x, y), source.GetPixel(3 - 1 - y, x)) << x << "," << y;
        }
    }
    EXPECT_GT(rotated.AppliedVersion(), 0u);
}

TEST(TextureHelpersTest, ColorizeFillsAndResizeInterpolates) {
    const Image colored = SceneObjectExtensionMethods::CopyAndColorize(Image(2, 3), {1.0f, 0.5f, 0.0f, 1.0f});
    ASSERT_EQ(colored.Width(), 2);
    for (const auto& pixel : colored.Pixels()) {
        // A channel of 0.5 is 127.5 out of 255 and rounds up to 128. The source pixels play no
        // part in the result.
        EXPECT_EQ(pixel, (Rgba32{255, 128, 0, 255}));
    }

    // A black-to-white ramp of two pixels, doubled: the outer pixels clamp, the inner ones blend a quarter.
    Image ramp(2, 1);
    ramp.SetPixel(0, 0, Pixel(0));
    ramp.SetPixel(1, 0, Pixel(200));
    // The single source row has no neighbour to blend with, so both rows of the result must be
    // equal.
    const Image wide = SceneObjectExtensionMethods::Resize(ramp, 4, 2);
    ASSERT_EQ(wide.Width(), 4);
    ASSERT_EQ(wide.Height(), 2);
    // Pixel centres map back to (x + 0.5) / 2 - 0.5, that is -0.25, 0.25, 0.75 and 1.25. Clamping
    // the outer two gives 0 and 200, and a quarter and three quarters of 200 give 50 and 150.
    const std::vector<uint8_t> expected{0, 50, 150, 200};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(wide.GetPixel(x, y).R, expected[static_cast<size_t>(x)]) << x << "," << y;
        }
    }
    EXPECT_GT(wide.AppliedVersion(), 0u);
}

}  // namespace
