/*
 * Builds a window from JSON text and checks that the objects, fields and references written there
 * arrive in live components. The fixture writes the text to a temporary folder and makes that
 * folder the resource root, so Templates finds it by the name "Window". The test then instantiates
 * it, runs frames, looks components up by path, and draws through a NullRenderer whose recorded
 * quads and meshes can be counted. Root and templates are shared by the whole process, so TearDown
 * puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::SceneObject;

// A small window authored as data: the render and UI components with their fields and references.
constexpr const char* WINDOW = R"({
  "name": "Window",
  "components": [
    {"type": "Engine::RectTransform", "fields": {"_sizeDelta": [800, 600]}},
    {"type": "Engine::Canvas", "fields": {"_referenceResolution": [1600, 1200], "_matchWidthOrHeight": 1}}
  ],
  "children": [
    {"name": "Panel",
     "components": [
       {"type": "Engine::RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [0, 0],
                                                    "_anchoredPosition": [300, 200], "_sizeDelta": [400, 200]}},
       {"type": "UiImage", "fields": {"_sprite": "panel", "_type": 1}},
       {"type": "Engine::Button", "fields": {"_targetGraphic": "Panel:Engine::UiImage"}}
     ],
     "children": [
       {"name": "Label",
        "components": [
          {"type": "Engine::RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]}},
          {"type": "Engine::RichText", "fields": {"_text": "<size=40>Hi</size>", "_alignment": 4}}
        ]},
       {"name": "Fill", "components": [{"type": "Engine::RectTransform"}]},
       {"name": "Bar", "components": [
          {"type": "Engine::RectTransform"},
          {"type": "Engine::Slider", "fields": {"_value": 0.5, "_fillRect": "Panel/Fill"}}
        ]}
     ]},
    {"name": "Crate", "components": [{"type": "Engine::MeshRenderer", "fields": {"_mesh": "Rock", "_material": "Stone"}}]}
  ]
})";

class UiTemplateTest : public FrontierTest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        _folder =
            std::filesystem::temp_directory_path() / ("frontier_ui_template_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder / "Sprites");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // anything reads it.
        std::ofstream(_folder / "Window.json") << WINDOW;
        // The sprites of the real asset folder stay reachable.
        for (const char* file : {"Sprites.json", "atlas.png"}) {
            // This must run before SetRoot, while Root() still names the real asset folder.
            // Overwriting lets the copy succeed when a folder of the same name was left behind.
            std::filesystem::copy_file(Engine::Resources::Root() / "Sprites" / file,
                                       _folder / "Sprites" / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(_folder);
        Engine::Templates::Reset();
    }
    void TearDown() override {
        RenderTest::TearDown();
        Engine::Resources::SetRoot(_previousRoot);
        Engine::Templates::Reset();
        // The folder goes last, when the resource root no longer points into it.
        std::filesystem::remove_all(_folder);
    }
    std::filesystem::path _folder;
    std::filesystem::path _previousRoot;
};

TEST_F(UiTemplateTest, ComponentsAndReferencesComeFromTheTemplate) {
    SceneObject* window = Engine::Templates::Instantiate("Window", nullptr);
    ASSERT_NE(window, nullptr);
    Frames();
    SceneObject* panel = window->GetTransform()->Find("Panel")->Owner();
    auto* image = panel->GetComponent<Engine::UiImage>();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->Type(), Engine::ImageType::Sliced);
    // The reference has the form object, colon, component type. The type is spelled
    // "Engine::UiImage" here and plain "UiImage" where the component is listed, and both must lead
    // to the same component.
    EXPECT_EQ(panel->GetComponent<Engine::Button>()->TargetGraphic(), image);
    auto* slider = window->GetTransform()->Find("Panel/Bar")->Owner()->GetComponent<Engine::Slider>();
    // "Panel/Fill" names an object without a component type. The slider's field still has to
    // receive that object's RectTransform.
    EXPECT_EQ(slider->FillRect(),
              window->GetTransform()->Find("Panel/Fill")->Owner()->GetComponent<Engine::RectTransform>());
    // With the match at 1 the height alone decides: 600 screen pixels over 1200 reference units
    // give 0.5.
    EXPECT_FLOAT_EQ(window->GetComponent<Engine::Canvas>()->ScaleFactor(), 0.5f);

    SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    Engine::NullRenderer renderer;
    Engine::RenderSystem::Render(renderer);
    EXPECT_EQ(renderer.UiQuadsWithTexture("Sprites/atlas").size(), 9u) << "the sliced panel";
    // The panel's centre is 300 x 200 canvas units from the corner: pixel (150, 100) at scale 0.5.
    const auto glyphs = renderer.UiQuadsWithTexture("FontAtlas");
    // "Hi" is two glyphs; the size tag around it must not be drawn as text.
    ASSERT_EQ(glyphs.size(), 2u);
    for (const auto& glyph : glyphs) {
        // The panel's 400 x 200 units are 200 x 100 pixels, so around (150, 100) it spans x 50 to
        // 250 and y 50 to 150.
        EXPECT_GT(glyph.Min.x, 50.0f);
        EXPECT_LT(glyph.Max.x, 250.0f);
        EXPECT_GT(glyph.Min.y, 50.0f);
        EXPECT_LT(glyph.Max.y, 150.0f);
    }
    EXPECT_EQ(renderer.MeshesNamed("Rock").size(), 1u);
}

}  // namespace
