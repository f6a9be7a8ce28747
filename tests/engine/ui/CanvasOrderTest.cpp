/*
 * Checks that two canvas lookups stay right after the scene changes: the draw order of the root
 * canvases and the canvas a graphic belongs to. Both tests are tables of cases. Each builds the
 * same small hierarchy, asks once, applies the case's change and asks again. The first question
 * matters, since an answer kept from it would show up as a wrong second one. Canvases are handed
 * to the changes in a map keyed by object name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::Canvas;
using Engine::RenderMode;
using Engine::SceneObject;

using Canvases = std::map<std::string, Canvas*>;

// One change and the root order that must follow from it. Name becomes part of the test's name, so
// it is limited to letters and digits.
struct OrderCase {
    const char* Name;
    // Changes the canvases A (overlay, order 0, with D inside it), B (world space, order 5) and C (overlay,
    // order -1), after their order has been asked for once.
    std::function<void(Canvases&)> Change;
    // Names of the root canvases, the one drawn first in front.
    std::vector<std::string> Expected;
};

// Works on live canvases from the render fixture and compares them by the names of their objects,
// which keeps a failure readable.
class CanvasOrderTest : public FrontierTest::RenderTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    // A null parent makes a canvas without another above it, which is a root. Passing another
    // canvas's transform nests it.
    Canvas* MakeCanvas(const std::string& name, Engine::Transform* parent, RenderMode mode, int order) {
        SceneObject* object = UiObject(name, parent);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(order);
        return canvas;
    }
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
            names.push_back(canvas->Owner()->Name());
        }
        return names;
    }
};

// The root canvases asked for again follow every change of who is enabled, who is under whom, and the
// render modes and sorting orders.
TEST_P(CanvasOrderTest, RootsAskedForAgainFollowEveryChange) {
    Canvases canvases;
    canvases["A"] = MakeCanvas("A", nullptr, RenderMode::ScreenSpaceOverlay, 0);
    canvases["B"] = MakeCanvas("B", nullptr, RenderMode::WorldSpace, 5);
    canvases["C"] = MakeCanvas("C", nullptr, RenderMode::ScreenSpaceOverlay, -1);
    canvases["D"] = MakeCanvas("D", canvases["A"]->GetTransform(), RenderMode::ScreenSpaceOverlay, 0);
    // B comes first despite its order of 5, as world space is drawn before the overlays. C with -1
    // goes before A with 0, and D is absent because it lies inside A. The assertion stops the case
    // here, since a wrong start would make the second answer meaningless.
    ASSERT_EQ(RootNames(), (std::vector<std::string>{"B", "C", "A"}));
    GetParam().Change(canvases);
    EXPECT_EQ(RootNames(), GetParam().Expected);
}

// When A's component alone is disabled, D has no enabled canvas above it and becomes a root with
// order 0, after C. When A's object is deactivated or destroyed, D goes with it and only B and C
// remain. B switched to overlay is sorted by its 5 and moves from first to last.
INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasOrderTest,
    ::testing::Values(
        OrderCase{"SortingOrderSet", [](Canvases& c) { c["C"]->SetSortingOrder(3); }, {"B", "A", "C"}},
        OrderCase{"SortingOrderReadFromATemplate",
                  [](Canvases& c) {
                      // Sets the order by reading JSON through the type registry instead of
                      // calling the setter. The new order must count here too: -5 puts A before C
                      // with -1.
                      Engine::TypeRegistry::Find(typeid(Canvas))
                          ->Read(Engine::Json{{"_sortingOrder", -5}}, *c["A"]);
                  },
                  {"B", "A", "C"}},
        OrderCase{"RenderModeSet",
                  [](Canvases& c) { c["B"]->SetRenderMode(RenderMode::ScreenSpaceOverlay); },
                  {"C", "A", "B"}},
        OrderCase{"OuterCanvasDisabled", [](Canvases& c) { c["A"]->SetEnabled(false); }, {"B", "C", "D"}},
        OrderCase{"OuterCanvasObjectDeactivated",
                  [](Canvases& c) { c["A"]->Owner()->SetActive(false); },
                  {"B", "C"}},
        OrderCase{"OuterCanvasObjectDestroyed",
                  [](Canvases& c) { Engine::Scene::DestroyImmediate(c["A"]->Owner()); },
                  {"B", "C"}},
        OrderCase{"InnerCanvasMovedOut",
                  [](Canvases& c) { c["D"]->GetTransform()->SetParent(nullptr); },
                  {"B", "C", "A", "D"}},
        OrderCase{"CanvasMovedIntoAnother",
                  [](Canvases& c) { c["C"]->GetTransform()->SetParent(c["A"]->GetTransform()); },
                  {"B", "A"}},
        OrderCase{"CanvasAdded",
                  [](Canvases&) { SceneObject::Create("E")->AddComponent<Canvas>()->SetSortingOrder(1); },
                  {"B", "C", "A", "E"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// One change and the name of the canvas the graphic must find afterwards, or "none" if no enabled
// canvas is left above it.
struct GraphicCanvasCase {
    const char* Name;
    // Changes the canvases A (with D inside it), C beside them and the image G inside D, after G's canvas
    // has been asked for once.
    std::function<void(Canvases&, SceneObject& image)> Change;
    const char* Expected;
};

class GraphicCanvasTest : public FrontierTest::RenderTest,
                          public ::testing::WithParamInterface<GraphicCanvasCase> {
protected:
    // Leaves render mode and sorting order at their defaults, because these cases vary only which
    // canvases are above the graphic and enabled.
    Canvas* MakeCanvas(const std::string& name, Engine::Transform* parent) {
        return UiObject(name, parent)->AddComponent<Canvas>();
    }
    // Turns a missing canvas into the text "none", so that this case fits in the same table and no
    // null pointer is followed.
    static std::string CanvasName(const Engine::Graphic& graphic) {
        const Canvas* canvas = graphic.GetCanvas();
        return canvas != nullptr ? canvas->Owner()->Name() : "none";
    }
};

// A graphic's canvas asked for again is the nearest enabled one after every change of who is enabled and
// who is under whom.
TEST_P(GraphicCanvasTest, CanvasAskedForAgainFollowsEveryChange) {
    Canvases canvases;
    canvases["A"] = MakeCanvas("A", nullptr);
    canvases["C"] = MakeCanvas("C", nullptr);
    canvases["D"] = MakeCanvas("D", canvases["A"]->GetTransform());
    SceneObject* image = UiObject("G", canvases["D"]->GetTransform());
    // Held across the change, so a case must not destroy the image or its object.
    const auto* graphic = image->AddComponent<Engine::UiImage>();
    ASSERT_EQ(CanvasName(*graphic), "D");
    GetParam().Change(canvases, *image);
    EXPECT_EQ(CanvasName(*graphic), GetParam().Expected);
}

// NearestDestroyed removes only D's canvas component. The object stays, so G still hangs below it
// and the search goes on up to A. CanvasAddedOnItsObject shows that the search begins at the
// graphic's own object.
INSTANTIATE_TEST_SUITE_P(
    Changes, GraphicCanvasTest,
    ::testing::Values(
        GraphicCanvasCase{"Unchanged", [](Canvases&, SceneObject&) {}, "D"},
        GraphicCanvasCase{"NearestDisabled", [](Canvases& c, SceneObject&) { c["D"]->SetEnabled(false); },
                          "A"},
        GraphicCanvasCase{"NearestDisabledAndEnabledAgain",
                          [](Canvases& c, SceneObject&) {
                              // Both steps happen before the next question, so the answer must
                              // return to D and not stay at A.
                              c["D"]->SetEnabled(false);
                              c["D"]->SetEnabled(true);
                          },
                          "D"},
        GraphicCanvasCase{"NearestDestroyed",
                          [](Canvases& c, SceneObject&) { Engine::Scene::DestroyImmediate(c["D"]); }, "A"},
        GraphicCanvasCase{"AllAboveDisabled",
                          [](Canvases& c, SceneObject&) {
                              // With D off the search would reach A, so both have to be disabled
                              // to leave G without a canvas.
                              c["D"]->SetEnabled(false);
                              c["A"]->SetEnabled(false);
                          },
                          "none"},
        GraphicCanvasCase{
            "MovedUnderAnother",
            [](Canvases& c, SceneObject& image) { image.GetTransform()->SetParent(c["C"]->GetTransform()); },
            "C"},
        GraphicCanvasCase{"CanvasAddedOnItsObject",
                          [](Canvases&, SceneObject& image) { image.AddComponent<Canvas>(); }, "G"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
