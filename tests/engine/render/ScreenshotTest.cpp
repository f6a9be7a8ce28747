// Renders a small scene and a window with rich text through the real GL backend on the offscreen video
// driver, and checks the picture the way a person would. Without a GL context the test fails: a machine
// that cannot render must not pass as one that renders correctly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/RenderTestFixture.h"
#include "tests/support/OffscreenGl.h"

namespace {

using Engine::Color;
using Engine::SceneObject;

struct PixelBox {
    int MinX = 1 << 30;
    int MinY = 1 << 30;
    int MaxX = -1;
    int MaxY = -1;
    int Count = 0;
    void Add(int x, int y) {
        MinX = std::min(MinX, x);
        MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
        ++Count;
    }
};

int ChannelDistance(const Color& a, const Color& b) {
    return static_cast<int>(
        std::lrint((std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) * 255.0f));
}

class ScreenshotTest : public FrontierTest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(_gl.Open(640, 360));
    }
    void TearDown() override {
        RenderTest::TearDown();
        _gl.Close();
    }

    void BuildScene() {
        SceneObject* eye = SceneObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 8, -9});
        eye->GetTransform()->SetEulerAngles({40, 0, 0});
        eye->AddComponent<Engine::Camera>()->SetBackgroundColor(Color::FromHex(0xBFE3F2));
        SceneObject* sun = SceneObject::Create("Sun");
        sun->GetTransform()->SetEulerAngles({50, -30, 0});
        sun->AddComponent<Engine::Light>();
        auto shape = [](const char* mesh, glm::vec3 at, glm::vec3 scale, Color color) {
            SceneObject* object = SceneObject::Create(mesh);
            object->GetTransform()->SetPosition(at);
            object->GetTransform()->SetLocalScale(scale);
            auto* renderer = object->AddComponent<Engine::MeshRenderer>();
            renderer->SetMesh(mesh);
            renderer->SetColor(color);
        };
        shape("Plane", {0, 0, 0}, {3, 1, 3}, Color::FromHex(0x7CC46A));
        shape("Box", {-2, 0.5f, 0}, glm::vec3(1), Color::FromHex(0xC8893E));
        shape("Box", {0, 0.5f, 1}, glm::vec3(1), Color::FromHex(0xC8893E));
        shape("Capsule", {2, 1, 0}, {0.8f, 1, 0.8f}, Color::FromHex(0x3F7FD9));
    }

    // A window (panel) with a rich-text label that shows the coin sprite inline.
    Engine::RichText* BuildWindow() {
        SceneObject* canvas = UiObject("Canvas", nullptr);
        canvas->AddComponent<Engine::Canvas>();
        SceneObject* panel =
            UiObject("Panel", canvas->GetTransform(), {0, 0}, {0, 0}, {470, 200}, {320, 200});
        auto* background = panel->AddComponent<Engine::UiImage>();
        background->SetColor(Color::FromHex(0x2C3E50));
        SceneObject* label = UiObject("Label", panel->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {-40, -40});
        auto* text = label->AddComponent<Engine::RichText>();
        text->SetFontSize(40);
        text->SetColor(Color::White());
        text->SetText("Coins <sprite name=Soft><br><size=30><color=#FFE070>Дерево</color></size>");
        return text;
    }

    std::shared_ptr<Engine::Texture> Shot() { return _gl.Shot(); }

    FrontierTest::OffscreenGl _gl;
};

TEST_F(ScreenshotTest, SceneAndWindowWithRichTextShowAsTheyShould) {
    BuildScene();
    Engine::RichText* text = BuildWindow();
    const auto withText = Shot();
    ASSERT_NE(withText, nullptr);
    ASSERT_EQ(withText->Width(), 640);

    // Not blank: the sky, the ground and the boxes give many different colours.
    const Color sky = withText->GetPixel(320, 355);
    const Color ground = withText->GetPixel(320, 20);
    EXPECT_GT(ChannelDistance(sky, ground), 60) << "the ground should stand out from the sky";
    int differentFromSky = 0;
    for (int y = 0; y < 360; y += 4) {
        for (int x = 0; x < 640; x += 4) {
            differentFromSky += ChannelDistance(withText->GetPixel(x, y), sky) > 30 ? 1 : 0;
        }
    }
    EXPECT_GT(differentFromSky, 160 * 90 / 4) << "at least a quarter of the picture should be scene";

    // The text's pixels: what changes when the text is emptied. They must all lie inside the label's
    // rectangle (panel centred at 470 x 200, 320 x 200, minus a 20-pixel margin: x 330..610, y 120..280).
    const std::string original = text->Text();
    text->SetText("");
    const auto withoutText = Shot();
    text->SetText(original);
    PixelBox changed;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (ChannelDistance(withText->GetPixel(x, y), withoutText->GetPixel(x, y)) > 24) {
                changed.Add(x, y);
            }
        }
    }
    ASSERT_GT(changed.Count, 300) << "the text should have drawn something";
    EXPECT_GE(changed.MinX, 330);
    EXPECT_LE(changed.MaxX, 610);
    EXPECT_GE(changed.MinY, 120);
    EXPECT_LE(changed.MaxY, 280);

    // The coin sprite where the tag is: after "Coins " on the first line, a gold patch.
    PixelBox gold;
    for (int y = changed.MinY; y <= changed.MaxY; ++y) {
        for (int x = changed.MinX; x <= changed.MaxX; ++x) {
            const Color c = withText->GetPixel(x, y);
            if (c.r > 0.85f && c.g > 0.6f && c.g < 0.85f && c.b < 0.35f) {
                gold.Add(x, y);
            }
        }
    }
    ASSERT_GT(gold.Count, 200) << "the coin sprite should show";
    const auto& layout = text->Layout();
    ASSERT_EQ(layout.Elements()[6].Type, Engine::RichTextElement::Kind::Sprite);
    const float spriteX = 330.0f + layout.Placed()[6].X;
    EXPECT_NEAR(gold.MinX, spriteX, 8.0f) << "the sprite sits right after \"Coins \"";
    EXPECT_GT(gold.MinY, 220) << "on the first line, in the upper part of the label";

    // Save the picture for people to look at, out of the way of whatever folder the tests run in.
    withText->SavePng((std::filesystem::temp_directory_path() / "frontier-screenshot-test.png").string());
}

}  // namespace
