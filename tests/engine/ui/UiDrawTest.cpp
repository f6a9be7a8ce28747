/*
 * Checks that the UI draw pass never shows old vertices after something they depend on has
 * changed. A recording renderer stands in for the real one and collects the vertices of one frame
 * from a scene with a world-space canvas and a screen overlay. The test draws the scene twice,
 * changes it and draws again, then builds a second scene, makes the same change before its first
 * draw and compares the two pictures. Screen size and sprites are shared between the two scenes,
 * so they are set back before the second is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::Color;
using Engine::SceneObject;

// Every vertex the UI pass submits, with its texture's name and whether it is depth tested.
class VertexRecorder final : public Engine::IRenderer {
public:
    // A vertex with the state it was drawn in, flattened so that two frames compare as plain
    // lists, order included.
    struct Vertex {
        // Kept by name and not by pointer: the second scene's icon is a new texture object with
        // the same name, and pointers would make equal pictures differ.
        std::string Texture;
        bool DepthTested = false;
        Engine::UiVertex Value;
        // Compares exact values with no tolerance, as both pictures should come from the same
        // calculation on the same input.
        bool operator==(const Vertex& other) const {
            return Texture == other.Texture && DepthTested == other.DepthTested &&
                   Value.Position == other.Value.Position && Value.Uv == other.Value.Uv &&
                   Value.Color == other.Value.Color && Value.Depth == other.Value.Depth;
        }
        // Lets GoogleTest print a readable vertex when two lists differ.
        friend void PrintTo(const Vertex& v, std::ostream* out) {
            *out << v.Texture << " (" << v.Value.Position.x << ", " << v.Value.Position.y << ") depth "
                 << v.Value.Depth << " alpha " << v.Value.Color.a;
        }
    };

    // Starts the list again, so it holds the vertices of the latest frame alone.
    void BeginFrame(int, int, const Color&) override { Vertices.clear(); }
    void BeginScene(const Engine::SceneSetup&) override {}
    void DrawMesh(const Engine::MeshDraw&) override {}
    void DrawUi(const Engine::Texture* texture, std::span<const Engine::UiVertex> vertices,
                bool depthTested) override {
        for (const Engine::UiVertex& vertex : vertices) {
            // An element drawn without a texture is recorded with an empty name.
            Vertices.push_back({texture ? texture->Name() : std::string(), depthTested, vertex});
        }
    }
    void EndFrame() override {}

    std::vector<Vertex> Vertices;
};

// A sprite of its own texture, made by code (added again, it replaces the one of that name).
void AddIcon(const std::string& name, glm::vec4 rect) {
    // A new texture at each call, so replacing an icon changes the sprite's texture object as well
    // as its area.
    auto texture = std::make_shared<Engine::Texture>("Icons", 64, 64);
    auto sprite = Engine::Sprite::Whole(texture, name);
    sprite->Rect = rect;
    Engine::Sprites::Add(sprite);
}

// A world-space canvas seen by a camera (an image and a label with an inline sprite) and a screen overlay
// (an image under a canvas group).
struct UiScene {
    Engine::Camera* Camera = nullptr;
    SceneObject* WorldCanvas = nullptr;
    Engine::UiImage* WorldImage = nullptr;
    Engine::RichText* Label = nullptr;
    SceneObject* Overlay = nullptr;
    Engine::UiImage* OverlayImage = nullptr;
    Engine::CanvasGroup* Group = nullptr;
    // The objects without a parent, for Destroy to remove. Their children go with them.
    std::vector<SceneObject*> Roots;
};

class UiDrawTest : public FrontierTest::RenderTest {
protected:
    static UiScene Build() {
        UiScene scene;
        SceneObject* eye = SceneObject::Create("Camera");
        // The tag marks this as the scene's main camera.
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0.0f, 6.0f, -12.0f});
        eye->GetTransform()->LookAt(glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        scene.Camera = eye->AddComponent<Engine::Camera>();
        scene.Roots.push_back(eye);

        scene.WorldCanvas =
            UiObject("WorldCanvas", nullptr, glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {4, 2});
        auto* canvas = scene.WorldCanvas->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
        scene.WorldCanvas->GetTransform()->SetPosition({1.0f, 0.5f, 2.0f});
        // Canvas units are halved in the world, so the 4 x 2 canvas covers 2 x 1 world units.
        scene.WorldCanvas->GetTransform()->SetLocalScale(glm::vec3(0.5f));
        // Anchored to all four sides with no size delta, so the image always has the canvas's size
        // and shows when the canvas is resized.
        SceneObject* image = UiObject("Image", scene.WorldCanvas->GetTransform(), glm::vec2(0.0f),
                                      glm::vec2(1.0f), {0, 0}, {0, 0});
        scene.WorldImage = image->AddComponent<Engine::UiImage>();
        scene.WorldImage->SetColor(Color(0.25f, 0.5f, 0.75f, 1.0f));
        SceneObject* label = UiObject("Label", scene.WorldCanvas->GetTransform(), glm::vec2(0.5f),
                                      glm::vec2(0.5f), {0, 0}, {4, 1});
        scene.Label = label->AddComponent<Engine::RichText>();
        // The canvas is just 2 units high, so the font size is a fraction of a unit scale and not
        // a number of pixels.
        scene.Label->SetFontSize(0.8f);
        // The sprite is found by name in the registry, so "Icon" is added before the scene is
        // built. Text and sprite together give the label quads from two kinds of source.
        scene.Label->SetText("12 <sprite name=Icon>");
        scene.Roots.push_back(scene.WorldCanvas);

        scene.Overlay = UiObject("Overlay", nullptr);
        scene.Overlay->AddComponent<Engine::Canvas>();
        scene.Group = scene.Overlay->AddComponent<Engine::CanvasGroup>();
        // Neither 0 nor 1, so that the group's share shows in the vertices' alpha and can go up as
        // well as down.
        scene.Group->SetAlpha(0.5f);
        SceneObject* panel = UiObject("Panel", scene.Overlay->GetTransform(), glm::vec2(0.5f),
                                      glm::vec2(0.5f), {-100, 50}, {120, 40});
        scene.OverlayImage = panel->AddComponent<Engine::UiImage>();
        scene.Roots.push_back(scene.Overlay);
        return scene;
    }

    static void Destroy(const UiScene& scene) {
        for (SceneObject* root : scene.Roots) {
            // Removed at once and not at the end of a frame, so that nothing of the first scene is
            // drawn with the second.
            Engine::Scene::DestroyImmediate(root);
        }
    }

    // One frame (layout and the scene's updates), then the picture.
    static std::vector<VertexRecorder::Vertex> Drawn() {
        // Has to come before rendering, or a change to a size or position would not have reached
        // the layout yet.
        Frames(1);
        VertexRecorder recorder;
        Engine::RenderSystem::Render(recorder);
        return recorder.Vertices;
    }
};

// The draw pass keeps what it made of each element's quads while nothing they were made from changed: a
// change between two draws must show in the second exactly as it shows in a first draw of a scene built
// with it.
struct DrawnChangeCase {
    const char* Name;
    // Given the whole scene, and run once on each of the two scenes, so it must use what the scene
    // holds and keep nothing between calls.
    std::function<void(UiScene&)> Change;
    friend void PrintTo(const DrawnChangeCase& c, std::ostream* out) { *out << c.Name; }
};

class UiDrawnChangeTest : public UiDrawTest, public ::testing::WithParamInterface<DrawnChangeCase> {};

TEST_P(UiDrawnChangeTest, AChangeBetweenDrawsShowsAsInAFirstDraw) {
    const DrawnChangeCase& c = GetParam();
    AddIcon("Icon", {0, 0, 32, 32});
    UiScene scene = Build();
    const auto before = Drawn();
    // The second draw is the one that can use kept quads, and it must give the same picture. It
    // stops the test on a difference, since the comparisons below would then mean nothing.
    ASSERT_EQ(Drawn(), before) << "nothing changed between two frames";
    c.Change(scene);
    const auto after = Drawn();

    Destroy(scene);
    // The "ScreenSize" case has left the screen at 1024 x 600, and the sprite case has replaced
    // the icon. Both are put back, so that the change starts from the same state as it did for the
    // first scene.
    Engine::Screen::SetSize(800, 600);
    AddIcon("Icon", {0, 0, 32, 32});
    UiScene fresh = Build();
    // Made before this scene is drawn at all, so its picture can't contain anything kept from an
    // earlier state.
    c.Change(fresh);
    const auto expected = Drawn();

    EXPECT_EQ(after, expected);
    // Without this, a case that changes nothing visible would pass and prove nothing.
    EXPECT_NE(after, before) << "the case must change what is drawn";
}

// The cases go through the sources a vertex depends on: the camera's place and lens, the screen,
// the canvas's transform and size, the element's own look, the sprite registry, and the group and
// position above or around it. A new input to the draw pass needs a case here.
INSTANTIATE_TEST_SUITE_P(
    Changes, UiDrawnChangeTest,
    ::testing::Values(
        DrawnChangeCase{"CameraMoved",
                        [](UiScene& s) {
                            // No UI object is touched. The vertices of the world canvas must
                            // change all the same, as they depend on the view.
                            s.Camera->GetTransform()->SetPosition({0.5f, 6.0f, -11.0f});
                        }},
        DrawnChangeCase{"CameraTurned",
                        [](UiScene& s) {
                            s.Camera->GetTransform()->LookAt({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
                        }},
        DrawnChangeCase{"FieldOfView", [](UiScene& s) { s.Camera->SetFieldOfView(45.0f); }},
        DrawnChangeCase{"NearPlanePastTheCanvas", [](UiScene& s) { s.Camera->SetClipPlanes(14.0f, 100.0f); }},
        DrawnChangeCase{"ScreenSize", [](UiScene&) { Engine::Screen::SetSize(1024, 600); }},
        DrawnChangeCase{"CanvasMoved",
                        [](UiScene& s) {
                            s.WorldCanvas->GetTransform()->SetPosition({1.0f, 0.5f, 3.0f});
                        }},
        DrawnChangeCase{"CanvasBehindTheCamera",
                        [](UiScene& s) {
                            // The camera is at z = -12 and looks towards the origin, so z = -20 is
                            // behind it. What was kept for the canvas while it was in view must
                            // not be drawn there.
                            s.WorldCanvas->GetTransform()->SetPosition({0.0f, 6.0f, -20.0f});
                        }},
        DrawnChangeCase{"CanvasResized",
                        [](UiScene& s) {
                            // The stretched image grows to 6 x 3 with the canvas, while the label
                            // keeps its 4 x 1 because its anchors meet in one point.
                            s.WorldCanvas->GetComponent<Engine::RectTransform>()->SetSizeDelta({6, 3});
                        }},
        DrawnChangeCase{"ImageColour",
                        [](UiScene& s) { s.WorldImage->SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f)); }},
        DrawnChangeCase{"ImageDisabled", [](UiScene& s) { s.WorldImage->SetEnabled(false); }},
        DrawnChangeCase{"ImageTinted",
                        [](UiScene& s) { s.OverlayImage->SetTint(Color(0.5f, 1.0f, 1.0f, 1.0f)); }},
        DrawnChangeCase{"ImageGivenASprite",
                        [](UiScene& s) { s.OverlayImage->SetSprite(Engine::Sprites::Get("Icon")); }},
        DrawnChangeCase{"ImageFilledHalfway",
                        [](UiScene& s) {
                            // Three setters on one element, with the final state drawn once: half
                            // of the image's width.
                            s.WorldImage->SetType(Engine::ImageType::Filled);
                            s.WorldImage->SetFillMethod(Engine::FillMethod::Horizontal);
                            s.WorldImage->SetFillAmount(0.5f);
                        }},
        DrawnChangeCase{"LabelText", [](UiScene& s) { s.Label->SetText("7 <sprite name=Icon> 3"); }},
        DrawnChangeCase{"LabelTint", [](UiScene& s) { s.Label->SetTint(Color(1.0f, 1.0f, 1.0f, 0.25f)); }},
        DrawnChangeCase{"SpriteReplaced",
                        [](UiScene&) {
                            // Same name, new texture and area. The label isn't told, so the draw
                            // pass has to find out through the registry.
                            AddIcon("Icon", {32, 32, 32, 32});
                        }},
        DrawnChangeCase{"GroupAlpha", [](UiScene& s) { s.Group->SetAlpha(0.75f); }},
        DrawnChangeCase{"OverlayElementMoved",
                        [](UiScene& s) {
                            // Moves a single element under the overlay, leaving its canvas and
                            // group as they are.
                            s.OverlayImage->GetRectTransform()->SetAnchoredPosition({30, -20});
                        }}),
    [](const ::testing::TestParamInfo<DrawnChangeCase>& info) { return std::string(info.param.Name); });

}  // namespace
