/*
 * Checks how the UI system walks an object's components when it draws, raycasts and lays out, with
 * the order of those components as the main variable. Three parameterised suites share a fixture
 * that supplies a canvas: one mixes images and canvas groups on a single element, one lists a
 * layout group before or after the rectangle, and one changes an object's rectangles after a
 * graphic has looked them up. The first two call UiSystem directly instead of running frames,
 * while some cases of the third need a frame to finish a destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;

class UiWalkTest : public FrontierTest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        _canvas = UiObject("Canvas", nullptr);
        _canvas->AddComponent<Engine::Canvas>();
    }
    // The parent of what the tests build; SetUp makes a new one for each test.
    SceneObject* _canvas = nullptr;
};

// The components of one element after its rectangle, in list order:
//   "image:R"  an image whose colour's red is R (its name in the results),
//   "off:R"    the same, disabled,
//   "group:A"  a canvas group of alpha A,
//   "pass"     a canvas group that lets the pointer through.
struct PartsCase {
    // This becomes the test's name suffix, so it must be unique in the suite and hold only
    // characters GoogleTest accepts there.
    const char* Name;
    const char* Parts;
    // The drawn quads in order, as (red, alpha) of their colour.
    std::vector<std::pair<float, float>> Drawn;
    // The reds of the images under the pointer, top first.
    std::vector<float> Hit;
    // GoogleTest finds this by argument-dependent lookup and prints the case with it when a test
    // fails.
    friend void PrintTo(const PartsCase& c, std::ostream* out) { *out << c.Name << ": " << c.Parts; }
};

class UiWalkPartsTest : public UiWalkTest, public ::testing::WithParamInterface<PartsCase> {};

// Adds the listed parts to one element in order, then compares what is drawn and what the pointer
// hits. Red serves as an image's identity because groups change alpha and leave red alone.
TEST_P(UiWalkPartsTest, EveryGroupOfAnObjectActsOnEachOfItsGraphicsWhateverTheirOrder) {
    const PartsCase& c = GetParam();
    // Anchored to the canvas's lower-left corner, centred on (150, 150) and 100 units wide and
    // high, so the pointer position used below is its middle.
    SceneObject* element =
        UiObject("Element", _canvas->GetTransform(), {0, 0}, {0, 0}, {150, 150}, {100, 100});
    std::istringstream parts(c.Parts);
    std::string part;
    while (parts >> part) {
        // "pass" has no colon, so find gives npos and substr returns the whole word.
        const std::string kind = part.substr(0, part.find(':'));
        // "pass" must not reach stof: npos + 1 wraps to 0, the whole word would be parsed as a
        // number, and stof would throw.
        const float value = kind == "pass" ? 0.0f : std::stof(part.substr(part.find(':') + 1));
        if (kind == "image" || kind == "off") {
            auto* image = element->AddComponent<Engine::UiImage>();
            image->SetColor(Engine::Color(value, 1.0f, 1.0f, 1.0f));
            image->SetEnabled(kind == "image");
        } else if (kind == "group") {
            element->AddComponent<Engine::CanvasGroup>()->SetAlpha(value);
        } else {
            // Any kind other than image, off and group ends up here, so a new kind needs its own
            // branch above.
            element->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
        }
    }

    Engine::NullRenderer renderer;
    Engine::UiSystem::Draw(renderer);
    std::vector<std::pair<float, float>> drawn;
    for (const auto& quad : renderer.UiQuads()) {
        drawn.emplace_back(quad.Color.r, quad.Color.a);
    }
    // Exact comparison works because the reds and alphas are binary fractions. For GroupsMultiply
    // the alpha is 1 x 0.5 x 0.5 = 0.25, with no rounding.
    EXPECT_EQ(drawn, c.Drawn);

    std::vector<float> hit;
    // Hits come top first, the reverse of the drawing order, so the image added last leads the
    // list.
    for (const auto& result : Engine::EventSystem::Current().RaycastAll({150, 150})) {
        hit.push_back(result.Graphic->GetColor().r);
    }
    EXPECT_EQ(hit, c.Hit);
}

// Drawing and hitting are separate questions: a group of alpha 0 removes the quad but leaves the
// image hittable, while a passing group keeps the quad and removes the hit. The cases with many
// images check that a group listed last still acts on all the images before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiWalkPartsTest,
    ::testing::Values(
        PartsCase{"OneImage", "image:0.5", {{0.5f, 1.0f}}, {0.5f}},
        PartsCase{"GroupBeforeImage", "group:0.5 image:0.25", {{0.25f, 0.5f}}, {0.25f}},
        PartsCase{"GroupAfterImage", "image:0.25 group:0.5", {{0.25f, 0.5f}}, {0.25f}},
        PartsCase{"GroupsMultiply", "group:0.5 image:0.25 group:0.5", {{0.25f, 0.25f}}, {0.25f}},
        PartsCase{"InvisibleGroupAfterImage", "image:0.25 group:0", {}, {0.25f}},
        PartsCase{"PassingGroupAfterImage", "image:0.25 pass", {{0.25f, 1.0f}}, {}},
        PartsCase{"DisabledImageBetween",
                  "image:0.25 off:0.5 image:0.75",
                  {{0.25f, 1.0f}, {0.75f, 1.0f}},
                  {0.75f, 0.25f}},
        PartsCase{
            "ManyImages",
            "image:0.125 image:0.25 image:0.375 image:0.5 image:0.625 image:0.75",
            {{0.125f, 1.0f}, {0.25f, 1.0f}, {0.375f, 1.0f}, {0.5f, 1.0f}, {0.625f, 1.0f}, {0.75f, 1.0f}},
            {0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f}},
        PartsCase{"ManyImagesThenGroup",
                  "image:0.125 image:0.25 image:0.375 image:0.5 off:0.625 image:0.75 group:0.5",
                  {{0.125f, 0.5f}, {0.25f, 0.5f}, {0.375f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}},
                  {0.75f, 0.5f, 0.375f, 0.25f, 0.125f}},
        PartsCase{"ManyImagesThenPassingGroup",
                  "image:0.125 image:0.25 image:0.375 image:0.5 image:0.625 pass",
                  {{0.125f, 1.0f}, {0.25f, 1.0f}, {0.375f, 1.0f}, {0.5f, 1.0f}, {0.625f, 1.0f}},
                  {}}),
    [](const ::testing::TestParamInfo<PartsCase>& info) { return std::string(info.param.Name); });

// Where the layout group sits among the row's components does not change where it puts the children: the
// row's own rectangle is applied first either way.
class UiWalkLayoutOrderTest : public UiWalkTest, public ::testing::WithParamInterface<bool> {};

// Builds the same row in both component orders and expects identical positions from one layout
// update.
TEST_P(UiWalkLayoutOrderTest, LayoutGroupListedBeforeTheRectangleArrangesInTheAppliedRectangle) {
    const bool groupFirst = GetParam();
    // Created bare, without UiObject, because UiObject already adds a RectTransform and the order
    // would then be fixed.
    SceneObject* row = SceneObject::Create("Row", _canvas->GetTransform());
    Engine::HorizontalLayoutGroup* layout = nullptr;
    if (groupFirst) {
        layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    }
    auto* rowRect = row->AddComponent<RectTransform>();
    if (!groupFirst) {
        layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    }
    // Anchors and pivot all at (0, 1) pin the row's top-left corner to the canvas's. On an 800 x
    // 600 canvas with a central origin that is (-400, 300).
    rowRect->SetAnchors({0, 1}, {0, 1});
    rowRect->SetPivot({0, 1});
    rowRect->SetSizeDelta({400, 100});
    layout->SetSpacing(20);
    RectTransform* a = UiObject("A", row->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {50, 30})
                           ->GetComponent<RectTransform>();
    RectTransform* b = UiObject("B", row->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {80, 30})
                           ->GetComponent<RectTransform>();
    Engine::UiSystem::UpdateLayout();
    // The row hangs from the canvas's top-left corner; its children go left to right from its left edge.
    EXPECT_EQ(glm::vec2(row->GetTransform()->LocalPosition()), glm::vec2(-400, 300));
    // The row's origin is its top-left corner, and a child's position is its centre. A is 50 x 30,
    // so it lies at half its width across and half its height down: (25, -15).
    EXPECT_EQ(glm::vec2(a->GetTransform()->LocalPosition()), glm::vec2(25, -15));
    // B starts after A's 50 and the spacing of 20, and its centre is half of its 80 further on:
    // 110.
    EXPECT_EQ(glm::vec2(b->GetTransform()->LocalPosition()), glm::vec2(50 + 20 + 40, -15));
}

INSTANTIATE_TEST_SUITE_P(Orders, UiWalkLayoutOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "GroupFirst" : "RectangleFirst");
                         });

// A graphic keeps the rectangle it found; after any change to its object's rectangles it must still
// answer what a fresh look at the object's components gives.
struct RectangleChangeCase {
    const char* Name;
    // Rectangles on the object before the graphic first asks.
    int Rectangles;
    // Receives the element after the graphic's first lookup, and may add, destroy or replace
    // rectangles and run frames.
    std::function<void(SceneObject&)> Change;
    friend void PrintTo(const RectangleChangeCase& c, std::ostream* out) { *out << c.Name; }
};

class GraphicRectangleTest : public UiWalkTest, public ::testing::WithParamInterface<RectangleChangeCase> {};

TEST_P(GraphicRectangleTest, GraphicFindsItsObjectsCurrentRectangle) {
    const RectangleChangeCase& c = GetParam();
    SceneObject* element = SceneObject::Create("Element", _canvas->GetTransform());
    // A count of 0 leaves the element without a rectangle, which AddedToAnObjectWithout needs.
    for (int i = 0; i < c.Rectangles; ++i) {
        element->AddComponent<RectTransform>();
    }
    auto* image = element->AddComponent<Engine::UiImage>();
    // This first call matters beyond the check: it makes the graphic look its rectangle up before
    // the change, so an outdated answer can show afterwards.
    ASSERT_EQ(image->GetRectTransform(), element->GetComponent<RectTransform>());
    c.Change(*element);
    // The expected value is looked up again, since the rectangle from before the change may be
    // destroyed by now.
    EXPECT_EQ(image->GetRectTransform(), element->GetComponent<RectTransform>());
}

// GetComponent returns the first match, so with two rectangles the second one remains and takes
// its place.
void DestroyFirstRectangleNow(SceneObject& object) {
    Engine::Scene::DestroyImmediate(object.GetComponent<RectTransform>());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GraphicRectangleTest,
    ::testing::Values(RectangleChangeCase{"Unchanged", 1, [](SceneObject&) {}},
                      RectangleChangeCase{"DestroyedNow", 1, DestroyFirstRectangleNow},
                      RectangleChangeCase{"DestroyedAtTheFrameEnd", 1,
                                          [](SceneObject& object) {
                                              // Destroy is deferred, so the frame on the next line
                                              // is needed for the removal to take effect before
                                              // the comparison.
                                              Engine::Scene::Destroy(object.GetComponent<RectTransform>());
                                              Engine::EngineLoop::Frame(1.0f / 60.0f);
                                          }},
                      RectangleChangeCase{"ReplacedNow", 1,
                                          [](SceneObject& object) {
                                              // Old and new change places with no frame between,
                                              // so the graphic cannot count on a frame to notice.
                                              DestroyFirstRectangleNow(object);
                                              object.AddComponent<RectTransform>();
                                          }},
                      RectangleChangeCase{"ReplacedAfterTheOldOneIsFreed", 1,
                                          [](SceneObject& object) {
                                              DestroyFirstRectangleNow(object);
                                              // The frame lets the old rectangle's destruction
                                              // finish before the new one is made, unlike in
                                              // ReplacedNow. Memory that has been freed may be
                                              // reused, so the new rectangle could even have the
                                              // old address.
                                              Engine::EngineLoop::Frame(1.0f / 60.0f);
                                              object.AddComponent<RectTransform>();
                                          }},
                      RectangleChangeCase{"SecondTakesOverFromTheFirst", 2, DestroyFirstRectangleNow},
                      RectangleChangeCase{"AddedToAnObjectWithout", 0,
                                          [](SceneObject& object) { object.AddComponent<RectTransform>(); }}),
    [](const ::testing::TestParamInfo<RectangleChangeCase>& info) { return std::string(info.param.Name); });

}  // namespace
