/*
 * Checks how a rectangle gets its size and place from its parent, anchors, pivot, anchored
 * position and size delta, and that both stay right when something above it changes. The first
 * tests compare against numbers worked out by hand, and the canvas tests add the scale between
 * canvas units and pixels. The two change suites build a nested tree, let it settle, run one
 * change from a table and compare the result with the recursive calculation in RectFromScratch.
 * One suite asks for rectangles directly with no layout pass in between, and the other runs a
 * layout pass before and after the change. The settling step has to come first, or a stale value
 * could not show up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/RenderTestFixture.h"
#include "tests/engine/ui/RectFromScratch.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;

// Gives the tests a parent without a parent of its own, 400 x 200 with its pivot in the centre. In
// its own space it spans -200 to 200 across and -100 to 100 up, which is where the expected
// numbers below start from.
class RectTransformTest : public FrontierTest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        _parent = UiObject("Parent", nullptr, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), {400, 200});
    }
    // Makes a child of the fixture's parent. The pivot is set after the other values, so the tests
    // rely on SetPivot leaving the anchored position and size delta as they were.
    RectTransform* Child(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size,
                         glm::vec2 pivot = glm::vec2(0.5f)) {
        SceneObject* child = UiObject("Child", _parent->GetTransform(), anchorMin, anchorMax, position, size);
        auto* rect = child->GetComponent<RectTransform>();
        rect->SetPivot(pivot);
        return rect;
    }
    RectTransform* ParentRect() { return _parent->GetComponent<RectTransform>(); }
    SceneObject* _parent = nullptr;
};

// One placement with its expected result. The size is the parent's size times the anchor span plus
// SizeDelta: "StretchedWithMargins" gives 400 - 20 = 380 by 200 - 40 = 160. The local position is
// the anchors' reference point plus Position, where the pivot picks the point between the two
// anchors.
struct PlacementCase {
    const char* Name;
    glm::vec2 AnchorMin;
    glm::vec2 AnchorMax;
    glm::vec2 Pivot;
    glm::vec2 Position;
    glm::vec2 SizeDelta;
    glm::vec2 Size;
    glm::vec2 LocalPosition;  // in the 400 x 200 parent centred on its pivot
};

class RectPlacementTest : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacementTest, SizeAndPositionFollowAnchorsAndPivot) {
    const PlacementCase& c = GetParam();
    RectTransform* rect = Child(c.AnchorMin, c.AnchorMax, c.Position, c.SizeDelta, c.Pivot);
    EXPECT_EQ(rect->Size(), c.Size);
    // For "TopRightPivotTopRight" the reference point is the parent's corner (200, 100), and
    // adding (-10, -10) gives (190, 90). For "StretchedAcrossTheTop" the pivot's x of 0.5 picks
    // the middle of the span, so x is -200 + 400 * 0.5 = 0, and y is the top edge at 100.
    EXPECT_EQ(glm::vec2(rect->GetTransform()->LocalPosition()), c.LocalPosition);
    // Reading the anchored position back must give the value put in, whatever the pivot and
    // anchors.
    EXPECT_EQ(rect->AnchoredPosition(), c.Position);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacementTest,
    ::testing::Values(
        PlacementCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {50, 30}, {10, 20}},
        PlacementCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 30}, {50, 30}, {-195, -95}},
        PlacementCase{
            "TopRightPivotTopRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}, {50, 30}, {190, 90}},
        PlacementCase{
            "StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {0, 0}},
        PlacementCase{
            "StretchedAcrossTheTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {400, 60}, {0, 100}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSizeAndKeepsItsAnchoredPosition) {
    // The anchors span the parent's bottom edge, so the width follows the parent while the height
    // comes from the size delta alone.
    RectTransform* child = Child({0, 0}, {1, 0}, {0, 20}, {-40, 40}, {0.5f, 0});
    ParentRect()->SetSizeDelta({600, 300});
    // No layout pass runs here, so the child is applied by hand before its transform is read. The
    // parent is now 600 x 300, so the width is 600 - 40 = 560, and the pivot sits 20 above the
    // bottom edge at -150, which is -130.
    child->Apply();
    EXPECT_EQ(child->Size(), glm::vec2(560, 40));
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(0, 20));
    EXPECT_EQ(glm::vec2(child->GetTransform()->LocalPosition()), glm::vec2(0, -130));
}

// The link also works backwards: the anchored position is the local position less the anchors'
// reference point. With both anchors at the corner (-200, -100), a local position of (-100, -50)
// reads as (100, 50).
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* child = Child({0, 0}, {0, 0}, {0, 0}, {50, 50});
    child->GetTransform()->SetLocalPosition({-100, -50, 0});
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(100, 50));
}

TEST_F(RectTransformTest, OffsetsAreTheEdgesRelativeToTheAnchors) {
    // Stretched with a centred pivot, the child is 380 x 160 and spans -190 to 190 by -80 to 80.
    // Against the parent's edges that is 10 and 20 inwards at the low corner, and -10 and -20 at
    // the high one.
    RectTransform* child = Child({0, 0}, {1, 1}, {0, 0}, {-20, -40});
    EXPECT_EQ(child->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child->OffsetMax(), glm::vec2(-10, -20));
    // Moving one edge has to change the size delta and the anchored position together. The size
    // delta becomes (-10, -20) - (0, 50) = (-10, -70), so the size is 390 x 130 while the high
    // corner stays put.
    child->SetOffsetMin({0, 50});
    EXPECT_EQ(child->OffsetMin(), glm::vec2(0, 50));
    EXPECT_EQ(child->OffsetMax(), glm::vec2(-10, -20)) << "the other edge stays";
    EXPECT_EQ(child->Size(), glm::vec2(390, 130));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsSetsTheFinalSize) {
    RectTransform* child = Child({0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    // The anchors already span half of 400, which is 200, so a final width of 300 leaves a size
    // delta of 100. Setting the size delta to 300 directly would give 500.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(child->Size().x, 300.0f);
    EXPECT_EQ(child->SizeDelta().x, 100.0f);
}

TEST_F(RectTransformTest, ScreenPointIsMeasuredFromThePivotOnAnOverlayCanvas) {
    SceneObject* canvasObject = UiObject("Canvas", nullptr);
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetScaleFactor(2.0f);
    // The anchors are at the canvas's low corner, so the anchored position counts canvas units
    // from the screen's corner.
    SceneObject* button =
        UiObject("Button", canvasObject->GetTransform(), {0, 0}, {0, 0}, {100, 50}, {80, 40});
    auto* rect = button->GetComponent<RectTransform>();
    // Moving the pivot to the corner keeps the anchored position, so it is now the button's low
    // corner that sits at (100, 50).
    rect->SetPivot({0, 0});
    // The canvas and button need a frame to be laid out before screen points can be tested against
    // them.
    Frames();
    // The button's pivot (its bottom-left corner) is 100 x 50 canvas units from the screen's corner: pixel
    // (200, 100) at scale 2.
    glm::vec2 local;
    // No camera is passed, as an overlay canvas is measured in screen pixels directly. The point
    // is (60, 40) pixels from the pivot, and dividing by the scale of 2 gives (30, 20) units.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, {260, 140}, nullptr, local));
    EXPECT_NEAR(local.x, 30.0f, 1e-3f);
    EXPECT_NEAR(local.y, 20.0f, 1e-3f);
    // The button's far corner is at (180, 90) units, which is pixel (360, 180). One pixel inside
    // on both axes hits, and two pixels beyond the right edge misses.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*rect, {359, 179}, nullptr));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*rect, {362, 140}, nullptr));
}

// A screen size and match value with the scale they must give against a 1920 x 1080 reference.
// Match 0 uses the width's ratio, 1 the height's, and values between blend them by powers rather
// than by a plain average: ratios 1 and 2 at 0.5 give the square root of 2, about 1.414, not 1.5.
struct ScaleCase {
    const char* Name;
    int ScreenWidth;
    int ScreenHeight;
    float Match;
    float Scale;
};

class CanvasScaleTest : public FrontierTest::RenderTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ReferenceResolutionFitsTheScreen) {
    const ScaleCase& c = GetParam();
    Engine::Screen::SetSize(c.ScreenWidth, c.ScreenHeight);
    SceneObject* object = UiObject("Canvas", nullptr);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1920, 1080});
    canvas->SetMatchWidthOrHeight(c.Match);
    // The scale is expected right after the setters, before a frame has run. The canvas's size is
    // checked after Frames below.
    EXPECT_NEAR(canvas->ScaleFactor(), c.Scale, 1e-4f);
    Frames();
    const glm::vec2 size = object->GetComponent<RectTransform>()->Size();
    // The canvas's size is in its own units, so it shrinks as the scale grows. At 960 x 540 with
    // scale 0.5 it must be 1920 x 1080 units to cover the screen.
    EXPECT_NEAR(size.x * c.Scale, static_cast<float>(c.ScreenWidth), 1e-2f) << "the canvas covers the screen";
    EXPECT_NEAR(size.y * c.Scale, static_cast<float>(c.ScreenHeight), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{"SameAsReference", 1920, 1080, 0.5f, 1.0f},
                                           ScaleCase{"HalfSizeMatchWidth", 960, 540, 0.0f, 0.5f},
                                           ScaleCase{"TallerMatchHeight", 1920, 2160, 1.0f, 2.0f},
                                           ScaleCase{"TallerMatchWidth", 1920, 2160, 0.0f, 1.0f},
                                           ScaleCase{"TallerHalfway", 1920, 2160, 0.5f, 1.41421356f}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

using UiTestSupport::ParentFromScratch;
using UiTestSupport::RectFromScratch;

// One change to the tree, given as a function so that a case can touch whichever of the four
// objects it needs. No expected size is stored: the test works it out from the tree as the change
// leaves it.
struct ChangeCase {
    const char* Name;
    // Changes the tree of root (400 x 200) > middle (stretched, -20 x -20) > leaf (stretched, -10 x -10),
    // after every rectangle has been asked for once.
    std::function<void(SceneObject& root, SceneObject& middle, SceneObject& leaf, SceneObject& other)> Change;
};

class KeptRectTest : public RectTransformTest, public ::testing::WithParamInterface<ChangeCase> {};

// Every change that moves a rectangle's size is seen by the rectangles below it, however far down.
TEST_P(KeptRectTest, ARectangleAskedForAgainFollowsEveryChangeAboveIt) {
    SceneObject* root = _parent;
    SceneObject* middle = UiObject("Middle", root->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    SceneObject* leaf = UiObject("Leaf", middle->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {-10, -10});
    SceneObject* other = UiObject("Other", nullptr, glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {1000, 40});
    auto* leafRect = leaf->GetComponent<RectTransform>();
    // This does two jobs: it checks the start, 400 - 20 - 10 = 370 by 200 - 20 - 10 = 170, and it
    // makes the rectangles be worked out once. Without this first question the one after the
    // change would have nothing old to return.
    ASSERT_EQ(leafRect->Size(), glm::vec2(370, 170));
    GetParam().Change(*root, *middle, *leaf, *other);
    // Asked for straight after the change with no layout pass, so the leaf itself must notice that
    // something above it moved.
    const auto kept = leafRect->GetRect();
    // The scratch value also covers a missing parent rectangle. When the leaf is moved to the top
    // or the middle loses its rectangle, the parent's size counts as zero and the leaf is -10 x
    // -10, so negative sizes must come through unclamped.
    const auto fresh = RectFromScratch(*leafRect);
    EXPECT_EQ(kept.Min(), fresh.Min());
    EXPECT_EQ(kept.Size(), fresh.Size());
    // The parent's rectangle as the leaf sees it is checked separately, since the leaf's own size
    // could match while this one lags behind.
    EXPECT_EQ(leafRect->ParentRect().Size(), ParentFromScratch(*leafRect).Size());
}

// Returns null when the object has no rectangle, which the layout test below uses to skip an
// object that has lost its own.
RectTransform* RectOf(SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptRectTest,
    ::testing::Values(
        ChangeCase{"RootResized",
                   [](auto& root, auto&, auto&, auto&) {
                       // The change is two levels above the leaf, which must become 600 - 30 = 570
                       // by 90 - 30 = 60.
                       RectOf(root)->SetSizeDelta({600, 90});
                   }},
        ChangeCase{"MiddleAnchorsMoved",
                   [](auto&, auto& middle, auto&, auto&) {
                       RectOf(middle)->SetAnchors({0.25f, 0}, {0.5f, 1});
                   }},
        ChangeCase{"MiddleEdgeMovedByItsOffset",
                   [](auto&, auto& middle, auto&, auto&) {
                       // The offset setter changes the size as well: the low edges stay 10 inside
                       // the root, so the middle becomes 330 x 185 and the leaf 320 x 175.
                       RectOf(middle)->SetOffsetMax({-60, -5});
                   }},
        ChangeCase{"LeafPivotMoved",
                   [](auto&, auto&, auto& leaf, auto&) {
                       // The leaf's size stays 370 x 170, but its low corner moves from (-185,
                       // -85) to (0, -170). Comparing sizes alone would miss this.
                       RectOf(leaf)->SetPivot({0, 1});
                   }},
        ChangeCase{"MiddleMovedUnderAnotherParent",
                   [](auto&, auto& middle, auto&, auto& other) {
                       // The values under the rectangle stay the same and only the chain of
                       // parents changes: below the 1000 x 40 object the leaf becomes 970 x 10.
                       middle.GetTransform()->SetParent(other.GetTransform(), false);
                   }},
        ChangeCase{"LeafMovedToTheTop",
                   [](auto&, auto&, auto& leaf, auto&) { leaf.GetTransform()->SetParent(nullptr, false); }},
        ChangeCase{"MiddleFieldsReadFromATemplate",
                   [](auto&, auto& middle, auto&, auto&) {
                       // Writes the field through the type registry instead of calling a setter,
                       // so a refresh tied to SetSizeDelta alone would not see it. The middle
                       // becomes 450 x 260 and the leaf 440 x 250.
                       const auto* type = Engine::TypeRegistry::Find(typeid(RectTransform));
                       type->Read(Engine::Json{{"_sizeDelta", {50, 60}}}, *RectOf(middle));
                   }},
        ChangeCase{"MiddleLosesItsRectangle", [](auto&, auto& middle, auto&,
                                                 auto&) { Engine::Scene::DestroyImmediate(RectOf(middle)); }},
        ChangeCase{"RootResizedAfterTheMiddleWasAskedForAlone",
                   [](auto& root, auto& middle, auto&, auto&) {
                       // Asking the middle first brings it up to date on its own. The leaf must
                       // still find that its parent's size differs from the one it used, and
                       // become 270 x 270.
                       RectOf(root)->SetSizeDelta({300, 300});
                       (void)RectOf(middle)->GetRect();
                   }}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

// Like ChangeCase, but for changes made between two layout passes, where the transforms' positions
// matter as well as the sizes.
struct LayoutChangeCase {
    const char* Name;
    // Changes the tree canvas > panel (400 x 200) > middle (stretched, -20 x -20) > leaf (stretched,
    // -10 x -10, pivot at a corner, off its anchors), with "other" (a 1000 x 40 panel) beside the panel,
    // between two layout passes.
    std::function<void(SceneObject& panel, SceneObject& middle, SceneObject& leaf, SceneObject& other)>
        Change;
};

class LaidOutRectTest : public RectTransformTest, public ::testing::WithParamInterface<LayoutChangeCase> {};

// Where the layout pass must put a rectangle: its anchored position from its anchors' reference point in
// the parent's rectangle worked out from scratch.
glm::vec2 LocalPositionFromScratch(const RectTransform& rect) {
    const RectTransform::Rect parent = ParentFromScratch(rect);
    // The anchors' reference point: the pivot picks a place between the two anchors, as a fraction
    // of the parent's rectangle. At the start the leaf's parent is 380 x 180, so pivot (0, 1)
    // gives (-190, 90), and adding (7, 3) puts the leaf at (-183, 93).
    const glm::vec2 reference =
        parent.Min() +
        parent.Size() * (rect.AnchorMin() + (rect.AnchorMax() - rect.AnchorMin()) * rect.Pivot());
    return reference + rect.AnchoredPosition();
}

// A value changed between two layout passes is applied by the next one, however far below it lands.
TEST_P(LaidOutRectTest, TheNextLayoutPlacesEveryRectangleAsFromScratch) {
    SceneObject* canvasObject = UiObject("Canvas", nullptr);
    canvasObject->AddComponent<Engine::Canvas>();
    SceneObject* panel = UiObject("Panel", canvasObject->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f),
                                  {30, -40}, {400, 200});
    SceneObject* middle = UiObject("Middle", panel->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    SceneObject* leaf = UiObject("Leaf", middle->GetTransform(), {0, 0}, {1, 1}, {7, 3}, {-10, -10});
    // With a centred pivot, a fully stretched rectangle's reference point is (0, 0) for any size
    // of a centred parent, and a missed move would go unseen. A corner pivot makes the leaf's
    // position depend on the middle's size.
    RectOf(*leaf)->SetPivot({0, 1});
    SceneObject* other =
        UiObject("Other", canvasObject->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {1000, 40});
    // Settles the whole tree, so that the second pass has just the case's change to pick up.
    Engine::UiSystem::UpdateLayout();
    GetParam().Change(*panel, *middle, *leaf, *other);
    Engine::UiSystem::UpdateLayout();
    for (SceneObject* object : {panel, middle, leaf}) {
        // One case takes the middle's rectangle away. The leaf below it is still checked, against
        // an empty parent.
        if (RectOf(*object) == nullptr) {
            continue;
        }
        const RectTransform& rect = *RectOf(*object);
        EXPECT_EQ(glm::vec2(rect.GetTransform()->LocalPosition()), LocalPositionFromScratch(rect))
            << object->Name();
        EXPECT_EQ(rect.Size(), RectFromScratch(rect).Size()) << object->Name();
    }
}

// Sets fields the way a template does, by name through the registry and past the setters. The
// object must have a rectangle, as the result of RectOf is dereferenced.
void ReadRectFields(SceneObject& object, const Engine::Json& fields) {
    Engine::TypeRegistry::Find(typeid(RectTransform))->Read(fields, *RectOf(object));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LaidOutRectTest,
    ::testing::Values(
        LayoutChangeCase{"PanelResized",
                         [](auto& panel, auto&, auto&, auto&) {
                             // Both levels below must move along: the middle becomes 580 x 70, and
                             // the leaf's local position (-290 + 7, 35 + 3) = (-283, 38).
                             RectOf(panel)->SetSizeDelta({600, 90});
                         }},
        LayoutChangeCase{"PanelSizeReadFromATemplate",
                         [](auto& panel, auto&, auto&, auto&) {
                             ReadRectFields(panel, Engine::Json{{"_sizeDelta", {250, 120}}});
                         }},
        LayoutChangeCase{
            "MiddleAnchorsReadFromATemplate",
            [](auto&, auto& middle, auto&, auto&) {
                ReadRectFields(middle, Engine::Json{{"_anchorMin", {0.25, 0}}, {"_anchorMax", {0.5, 1}}});
            }},
        LayoutChangeCase{"LeafTransformMovedDirectly",
                         [](auto&, auto&, auto& leaf, auto&) {
                             // A position set on the transform is a change of the anchored
                             // position, here to (140, -70) from the reference point (-190, 90).
                             // The next pass has to agree with that value and not with an older
                             // one.
                             leaf.GetTransform()->SetLocalPosition({-50, 20, 0});
                         }},
        LayoutChangeCase{"PanelScaledAndMiddleMovedDirectly",
                         [](auto& panel, auto& middle, auto&, auto&) {
                             // The scale has no part in sizes or local positions, so the leaf's
                             // expected values stay as they were. It is changed together with the
                             // child's position to see that the two don't disturb each other.
                             panel.GetTransform()->SetLocalScale({2, 2, 1});
                             middle.GetTransform()->SetLocalPosition({5, 5, 0});
                         }},
        LayoutChangeCase{"MiddleMovedUnderAnotherParent",
                         [](auto&, auto& middle, auto&, auto& other) {
                             middle.GetTransform()->SetParent(other.GetTransform(), false);
                         }},
        LayoutChangeCase{
            "MiddleLosesItsRectangle",
            [](auto&, auto& middle, auto&, auto&) { Engine::Scene::DestroyImmediate(RectOf(middle)); }},
        LayoutChangeCase{"MiddleLosesItsRectangleAndGetsANewOne",
                         [](auto&, SceneObject& middle, auto&, auto&) {
                             // The object stays the same while its rectangle is a new component,
                             // both within one change. Anything the leaf remembered about the old
                             // component must not be used for the new one.
                             Engine::Scene::DestroyImmediate(RectOf(middle));
                             middle.AddComponent<RectTransform>()->SetSizeDelta({80, 60});
                         }},
        LayoutChangeCase{"PanelResizedWhileInactive",
                         [](auto& panel, auto&, auto&, auto&) {
                             panel.SetActive(false);
                             // This extra pass runs while the panel is inactive. The size then
                             // changes before it is active again, so the last pass must still find
                             // work that came up while the panel was out of the layout.
                             Engine::UiSystem::UpdateLayout();
                             ReadRectFields(panel, Engine::Json{{"_sizeDelta", {150, 300}}});
                             panel.SetActive(true);
                         }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
