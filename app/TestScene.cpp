/*
 * Builds a fixed scene in code: a lit, foggy meadow with props, a figure made of simple shapes and
 * a camera that follows it, then a UI with counters, a text panel, a level bar and a button. Shape
 * makes the coloured meshes and UiObject the anchored rectangles; the builders supply names,
 * numbers and parents. Objects are linked through their transforms, so a parent or a followed
 * target is created before whatever uses it.
 */
#include "app/TestScene.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

namespace Frontier {
namespace {

using Engine::Color;
using Engine::SceneObject;

// Position and scale are local: under a parent they are measured in its space, so a part follows
// when the parent moves or turns.
SceneObject* Shape(const std::string& name, const std::string& mesh, const glm::vec3& position,
                   const glm::vec3& scale, const Color& color, Engine::Transform* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetColor(color);
    return object;
}

// The parts are laid out round an unturned root and share its 200 degree turn about the vertical
// axis. The root is returned because the camera follows its transform.
SceneObject* BuildCharacter(const glm::vec3& position) {
    SceneObject* root = SceneObject::Create("Character");
    root->GetTransform()->SetPosition(position);
    root->GetTransform()->SetEulerAngles({0, 200, 0});
    Engine::Transform* body = root->GetTransform();
    const Color skin = Color::FromHex(0xF2C9A0);
    const Color shirt = Color::FromHex(0x3F7FD9);
    const Color trousers = Color::FromHex(0x34495E);
    Shape("LegL", "Capsule", {-0.18f, 0.4f, 0}, {0.26f, 0.4f, 0.26f}, trousers, body);
    Shape("LegR", "Capsule", {0.18f, 0.4f, 0}, {0.26f, 0.4f, 0.26f}, trousers, body);
    Shape("Body", "Capsule", {0, 1.15f, 0}, {0.62f, 0.5f, 0.45f}, shirt, body);
    Shape("ArmL", "Capsule", {-0.45f, 1.15f, 0}, {0.2f, 0.38f, 0.2f}, shirt, body);
    Shape("ArmR", "Capsule", {0.45f, 1.15f, 0}, {0.2f, 0.38f, 0.2f}, shirt, body);
    Shape("Head", "Sphere", {0, 1.85f, 0}, {0.55f, 0.55f, 0.55f}, skin, body);
    Shape("Hat", "Cone", {0, 2.2f, 0}, {0.6f, 0.35f, 0.6f}, Color::FromHex(0xC0392B), body);
    Shape("Axe", "Box", {0.58f, 1.0f, 0.25f}, {0.08f, 0.8f, 0.08f}, Color::FromHex(0x8B5A2B), body);
    // Shares the handle's x of 0.58 and sits 0.35 higher and 0.13 further along z, so both must be
    // moved together.
    Shape("AxeHead", "Box", {0.58f, 1.35f, 0.38f}, {0.06f, 0.25f, 0.3f}, Color::FromHex(0xBDC3C7), body);
    return root;
}

void BuildWorld() {
    Engine::RenderSettings::SetAmbientLight(Color::FromHex(0x6E7F99));
    Engine::RenderSettings::SetFog(true);
    // Same colour as the camera's background below, so distant objects fade into it; change the
    // two together.
    Engine::RenderSettings::SetFogColor(Color::FromHex(0xBFE3F2));
    // The camera's offset of 17 up and 15 back puts it about 22.7 units from the character, just
    // short of where the fog starts.
    Engine::RenderSettings::SetFogDistances(25.0f, 70.0f);

    SceneObject* sun = SceneObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetColor(Color::FromHex(0xFFF1D6));
    light->SetIntensity(0.7f);

    Shape("Ground", "Plane", {0, 0, 0}, {6, 1, 6}, Color::FromHex(0x7CC46A));
    // A path of lighter tiles and a few locked darker ones.
    for (int i = -3; i <= 3; ++i) {
        // Centres run from x = -6 to 6 in steps of 2, and a width of 1.9 leaves a gap of 0.1
        // between tiles. The y of 0.02 is half the height, which rests the tile on the ground at
        // 0.
        Shape("Path", "Box", {static_cast<float>(i) * 2.0f, 0.02f, 2.0f}, {1.9f, 0.04f, 1.9f},
              Color::FromHex(0xD9C38C));
    }
    for (int i = 0; i < 3; ++i) {
        Shape("Locked", "Box", {6.0f + static_cast<float>(i) * 2.0f, 0.05f, -2.0f}, {1.9f, 0.1f, 1.9f},
              Color::FromHex(0x5D8A4E));
    }
    // The third crate is stacked: its x and z lie midway between the first two, and its y is one
    // crate height above theirs.
    const glm::vec3 crates[] = {
        {-3, 0.5f, -1}, {-1.8f, 0.5f, -1.6f}, {-2.4f, 1.5f, -1.3f}, {3.5f, 0.5f, 0.2f}};
    for (const glm::vec3& p : crates) {
        Shape("Crate", "Box", p, glm::vec3(1.0f), Color::FromHex(0xC8893E));
    }
    const glm::vec3 trees[] = {{-6, 0, -5}, {-4, 0, -7}, {5, 0, -6}, {7, 0, -3}, {-8, 0, 1}, {2, 0, -9}};
    for (size_t i = 0; i < std::size(trees); ++i) {
        // Even indices give "Tree" and odd ones "PineTree", three of each.
        Shape("Tree", i % 2 == 0 ? "Tree" : "PineTree", trees[i], glm::vec3(1.3f), Color::White());
    }
    Shape("Rock", "Rock", {4.5f, 0, 3.5f}, glm::vec3(1.0f), Color::FromHex(0x95A5A6));
    Shape("Iron", "Rock", {-4.5f, 0, 3.0f}, glm::vec3(0.8f), Color::FromHex(0xB07D62));
    Shape("Coin", "Coin", {1.5f, 0.2f, 3.5f}, glm::vec3(0.8f), Color::FromHex(0xF4C542));
    SceneObject* character = BuildCharacter({0, 0, 0.5f});

    SceneObject* sparkles = SceneObject::Create("Sparkles");
    // Directly above the coin: the same x and z, 0.4 higher.
    sparkles->GetTransform()->SetPosition({1.5f, 0.6f, 3.5f});
    auto* particles = sparkles->AddComponent<Engine::ParticleSystem>();
    particles->_loop = true;
    particles->_emissionRate = 12.0f;
    particles->_startSpeed = 1.5f;
    particles->_gravity = {0, -1.0f, 0};
    particles->_startSize = 0.12f;
    particles->_startColor = Color::FromHex(0xFFE27A);
    // The start colour with zero alpha, so sparks fade out without changing hue.
    particles->_endColor = Color::FromHex(0xFFE27A, 0.0f);

    SceneObject* rig = SceneObject::Create("CameraRig");
    rig->SetTag("MainCamera");
    rig->GetTransform()->SetEulerAngles({47, 0, 0});
    auto* camera = rig->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(35.0f);
    camera->SetBackgroundColor(Color::FromHex(0xBFE3F2));
    auto* follow = rig->AddComponent<Engine::FollowCamera>();
    // The line from this offset down to the target slopes at about 48.6 degrees (17 over 15),
    // close to the rig's pitch of 47, which keeps the character near the middle of the view.
    // Change offset and pitch together.
    follow->SetOffset({0, 17, -15.0f});
    follow->SetFollow(character->GetTransform());
    // Comes last because it depends on both the offset and the target set above.
    follow->Snap();
}

// Equal anchors pin the rectangle to one point of the parent, and size is then its full size.
// Anchors that differ stretch it with the parent, and size is added to the stretched extent, so a
// negative size is an inset. Anchor y runs upwards: {0, 1} is the top left corner.
SceneObject* UiObject(const std::string& name, Engine::Transform* parent, glm::vec2 anchorMin,
                      glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

void BuildCounter(Engine::Transform* parent, const std::string& icon, const std::string& text) {
    // The position stays at zero because the caller's layout group places the rows.
    SceneObject* row = UiObject("Counter", parent, {0, 1}, {0, 1}, {0, 0}, {210, 64});
    auto* plate = row->AddComponent<Engine::UiImage>();
    plate->SetSprite(Engine::Sprites::Get("bar_bg"));
    plate->SetType(Engine::ImageType::Sliced);
    SceneObject* iconObject = UiObject("Icon", row->GetTransform(), {0, 0.5f}, {0, 0.5f}, {34, 0}, {56, 56});
    iconObject->AddComponent<Engine::UiImage>()->SetSprite(Engine::Sprites::Get(icon));
    // Stretched over the plate but 70 narrower, so 140 wide, and moved 30 to the right. It spans x
    // from 65 to 205, clear of the icon, which ends at 62.
    SceneObject* label = UiObject("Value", row->GetTransform(), {0, 0}, {1, 1}, {30, 0}, {-70, 0});
    auto* value = label->AddComponent<Engine::RichText>();
    value->SetText(text);
    value->SetFontSize(34);
    value->SetAlignment(Engine::TextAlignment::Center);
    value->SetRaycastTarget(false);
}

void BuildUi() {
    SceneObject* root = SceneObject::Create("UI");
    root->AddComponent<Engine::RectTransform>();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1920, 1080});
    // Matching height alone scales the layout by window height over 1080, so a wider window gains
    // room between the counters on the left and the panel on the right.
    canvas->SetMatchWidthOrHeight(1.0f);
    Engine::Transform* ui = root->GetTransform();

    // Centred 250 from the left and 60 below the top, which leaves margins of 20. Two counters of
    // 210 and the spacing of 20 need 440 of the 460 width.
    SceneObject* counters = UiObject("Counters", ui, {0, 1}, {0, 1}, {250, -60}, {460, 80});
    auto* row = counters->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(20);
    BuildCounter(counters->GetTransform(), "coin", "1 250");
    BuildCounter(counters->GetTransform(), "wood", "38");

    SceneObject* panel = UiObject("Panel", ui, {1, 0.5f}, {1, 0.5f}, {-330, 0}, {560, 520});
    auto* background = panel->AddComponent<Engine::UiImage>();
    background->SetSprite(Engine::Sprites::Get("panel"));
    background->SetType(Engine::ImageType::Sliced);
    SceneObject* title = UiObject("Title", panel->GetTransform(), {0, 1}, {1, 1}, {0, -32}, {-60, 56});
    auto* titleText = title->AddComponent<Engine::RichText>();
    titleText->SetText("<size=40><color=#FFFFFF>Frontier</color></size>");
    titleText->SetAlignment(Engine::TextAlignment::Center);
    SceneObject* body = UiObject("Body", panel->GetTransform(), {0, 0}, {1, 1}, {0, 10}, {-70, -200});
    auto* bodyText = body->AddComponent<Engine::RichText>();
    bodyText->SetFontSize(30);
    bodyText->SetColor(Color::FromHex(0x4A3A2A));
    // The text mixes Latin and Cyrillic, so the font needs glyphs for both; the sprite tags refer
    // to icons by name.
    bodyText->SetText(
        "Cut trees for <color=#8B5A2B>wood</color> <sprite name=wood>, break stones <sprite name=stone> and "
        "pay into tiles to open the map.<br><size=26>Дерево, камень и железо.</size>");

    SceneObject* bar = UiObject("Level", panel->GetTransform(), {0.5f, 0}, {0.5f, 0}, {0, 150}, {440, 40});
    bar->AddComponent<Engine::UiImage>()->SetSprite(Engine::Sprites::Get("bar_bg"));
    bar->GetComponent<Engine::UiImage>()->SetType(Engine::ImageType::Sliced);
    auto* slider = bar->AddComponent<Engine::Slider>();
    // The inset of 12 in each direction leaves a border of 6 on every side of the bar, and the
    // fill stretches within this area.
    SceneObject* fillArea = UiObject("FillArea", bar->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {-12, -12});
    SceneObject* fill = UiObject("Fill", fillArea->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* fillImage = fill->AddComponent<Engine::UiImage>();
    fillImage->SetSprite(Engine::Sprites::Get("bar_fill"));
    fillImage->SetType(Engine::ImageType::Sliced);
    // Relies on UiObject having added the RectTransform. The fill is attached before the value is
    // set, so the slider already has it when 0.65 arrives.
    slider->SetFillRect(fill->GetComponent<Engine::RectTransform>());
    slider->SetValue(0.65f);

    // Spans 25 to 115 above the panel's bottom edge, 15 below the level bar, which starts at 130.
    SceneObject* button = UiObject("Play", panel->GetTransform(), {0.5f, 0}, {0.5f, 0}, {0, 70}, {300, 90});
    auto* buttonImage = button->AddComponent<Engine::UiImage>();
    buttonImage->SetSprite(Engine::Sprites::Get("button_green"));
    buttonImage->SetType(Engine::ImageType::Sliced);
    button->AddComponent<Engine::Button>();
    SceneObject* label = UiObject("Label", button->GetTransform(), {0, 0}, {1, 1}, {0, 4}, {0, 0});
    auto* labelText = label->AddComponent<Engine::RichText>();
    labelText->SetText("<size=40>PLAY</size>");
    labelText->SetAlignment(Engine::TextAlignment::Center);
    // The label covers the whole button; with its raycast target off, a press on the word lands on
    // the button's image.
    labelText->SetRaycastTarget(false);
}

}  // namespace

// Each call creates a new set of objects and removes none, so a second call would add duplicates.
void TestScene::Build() {
    BuildWorld();
    BuildUi();
}

}  // namespace Frontier
