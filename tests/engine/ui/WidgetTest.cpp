/*
 * Checks images, sliders and layout groups by the geometry and values they produce. The image
 * tests call Populate themselves and measure the quads it returns, with no renderer or frame. The
 * pointer and layout tests run frames first, because input and arrangement take effect there.
 * Rectangles have simple sizes so that expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::UiImage;

// Adds up the area of separate quads. An overlap would count twice, so a fill that covers a region
// more than once also misses the expected share. An empty list gives 0.
float Area(const std::vector<Engine::UiQuad>& quads) {
    // Shoelace area of each quad (a triangle repeats its last corner).
    float total = 0.0f;
    for (const auto& quad : quads) {
        float twice = 0.0f;
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec2 a = quad.Corners[i];
            // The modulo joins the last corner back to the first. In a triangle the repeated
            // corner contributes p.x * p.y - p.x * p.y = 0, so the same loop serves both shapes.
            const glm::vec2 b = quad.Corners[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        // The sum is twice the area with a sign that depends on winding. Taking abs for each quad
        // keeps opposite windings from cancelling.
        total += std::abs(twice) * 0.5f;
    }
    return total;
}

class WidgetTest : public FrontierTest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        _canvas = UiObject("Canvas", nullptr);
        _canvas->AddComponent<Engine::Canvas>();
    }
    SceneObject* _canvas = nullptr;
};

struct FillCase {
    const char* Name;
    Engine::FillMethod Method;
    // What the number means depends on the method: for Horizontal 1 is the right edge, for
    // Radial360 2 is the top.
    int Origin;
    float Amount;
    // The share of the rectangle's area expected to be covered, kept apart from Amount because a
    // radial fill's amount is a share of its sweep. In these cases the two are equal.
    float AreaShare;
};

class ImageFillTest : public WidgetTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, CoversTheFilledShareOfTheRectangle) {
    const FillCase& c = GetParam();
    auto* image =
        UiObject("Bar", _canvas->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {200, 100})
            ->AddComponent<UiImage>();
    image->SetType(Engine::ImageType::Filled);
    image->SetFillMethod(c.Method);
    image->SetFillOrigin(c.Origin);
    image->SetFillAmount(c.Amount);
    std::vector<Engine::UiQuad> quads;
    image->Populate(quads);
    // The whole is 20000 square units, so the tolerance of 1 is small. For RadialThreeEighths the
    // expected area is 7500: one quadrant of 5000 and half of the next, which a straight edge from
    // the centre can only give by running to the corner.
    EXPECT_NEAR(Area(quads), 200.0f * 100.0f * c.AreaShare, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{"HorizontalHalf", Engine::FillMethod::Horizontal, 0, 0.5f, 0.5f},
                      FillCase{"HorizontalFromRight", Engine::FillMethod::Horizontal, 1, 0.3f, 0.3f},
                      FillCase{"VerticalEmpty", Engine::FillMethod::Vertical, 0, 0.0f, 0.0f},
                      FillCase{"RadialQuarter", Engine::FillMethod::Radial360, 0, 0.25f, 0.25f},
                      FillCase{"RadialFull", Engine::FillMethod::Radial360, 2, 1.0f, 1.0f},
                      FillCase{"RadialThreeEighths", Engine::FillMethod::Radial360, 1, 0.375f, 0.375f},
                      FillCase{"Radial90Half", Engine::FillMethod::Radial90, 0, 0.5f, 0.5f},
                      FillCase{"Radial180Full", Engine::FillMethod::Radial180, 0, 1.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WidgetTest, RadialFillStartsAtItsOriginAndTurnsClockwise) {
    auto* image =
        UiObject("Dial", _canvas->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {100, 100})
            ->AddComponent<UiImage>();
    image->SetType(Engine::ImageType::Filled);
    image->SetFillMethod(Engine::FillMethod::Radial360);
    image->SetFillOrigin(2);  // top
    image->SetFillAmount(0.25f);
    std::vector<Engine::UiQuad> quads;
    image->Populate(quads);
    // A quarter clockwise from the top is the top-right quadrant.
    for (const auto& quad : quads) {
        for (const glm::vec2& corner : quad.Corners) {
            // The rectangle is centred on its own origin, so the top-right quadrant is where x and
            // y are both at least 0. The small margin allows for rounding in the sweep.
            EXPECT_GE(corner.x, -1e-3f);
            EXPECT_GE(corner.y, -1e-3f);
        }
    }
}

TEST_F(WidgetTest, SlicedImageKeepsItsBordersUnstretched) {
    auto* image =
        UiObject("Panel", _canvas->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 300})
            ->AddComponent<UiImage>();
    image->SetSprite(Engine::Sprites::Get("panel"));
    // The sprite is dereferenced below for its border, so the test has to stop here if it is
    // absent.
    ASSERT_NE(image->GetSprite(), nullptr) << "the sprite build should have made the panel sprite";
    image->SetType(Engine::ImageType::Sliced);
    std::vector<Engine::UiQuad> quads;
    image->Populate(quads);
    // Two cuts across and two down make a 3 x 3 grid.
    ASSERT_EQ(quads.size(), 9u);
    const glm::vec4 border = image->GetSprite()->Border;
    // Corners 0 and 2 are diagonal opposites, so their difference is the width and height of the
    // first piece, a corner one. It must equal the sprite's own border although the image is 400 x
    // 300.
    EXPECT_NEAR(quads[0].Corners[2].x - quads[0].Corners[0].x, border.x, 1e-3f);
    EXPECT_NEAR(quads[0].Corners[2].y - quads[0].Corners[0].y, border.y, 1e-3f);
}

TEST_F(WidgetTest, SpritePixelsAreReadable) {
    const auto coin = Engine::Sprites::Get("Soft");
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(coin->Texture->IsReadable());
    // The sprite is a region of its texture, so pixel lookups start from the region's origin and
    // not from (0, 0).
    const int x = static_cast<int>(coin->Rect.x);
    const int y = static_cast<int>(coin->Rect.y);
    EXPECT_EQ(coin->Texture->Alpha(x, y), 0) << "the corner of a round coin is transparent";
    EXPECT_EQ(coin->Texture->Alpha(x + 48, y + 50), 255) << "its middle is opaque";
}

TEST_F(WidgetTest, SliderClampsRoundsAndNotifies) {
    SceneObject* object =
        UiObject("Slider", _canvas->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {200, 20});
    auto* slider = object->AddComponent<Engine::Slider>();
    SceneObject* fill = UiObject("Fill", object->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    std::vector<float> seen;
    // Added before the range and rounding are set, so a notification from those two calls would
    // also show up in the list.
    slider->OnValueChanged().AddListener([&](float value) { seen.push_back(value); });
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);
    // 42 lies beyond the range and is clamped to 10, the second value the listener sees.
    slider->SetValue(42.0f);
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 10.0f})) << "3.2 rounds to the same value and raises nothing";
    slider->SetValue(5.0f);
    // 5 in a range of 0 to 10 is half way. The slider shows this by moving the fill's right anchor
    // to 0.5, and the vertical anchor stays at 1.
    EXPECT_EQ(fill->GetComponent<RectTransform>()->AnchorMax(), glm::vec2(0.5f, 1.0f));
}

TEST_F(WidgetTest, SliderFollowsThePointer) {
    SceneObject* object = UiObject("Slider", _canvas->GetTransform(), {0, 0}, {0, 0}, {200, 100}, {200, 40});
    // Raycasts report graphics, so the image gives the pointer something to hit on the slider's
    // object.
    object->AddComponent<UiImage>();
    auto* slider = object->AddComponent<Engine::Slider>();
    Engine::Input::Current().PressPointer({150, 100});
    Frames();
    // The slider is 200 wide around x = 200, so it runs from 100 to 300. A press at 150 is 50 /
    // 200 = 0.25 of the way, and the move to 290 gives 190 / 200 = 0.95.
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-3f);
    Engine::Input::Current().MovePointer({290, 100});
    Frames();
    EXPECT_NEAR(slider->Value(), 0.95f, 1e-3f);
    Engine::Input::Current().ReleasePointer({290, 100});
    Frames();
}

TEST_F(WidgetTest, HorizontalLayoutPlacesChildrenInARowWithSpacingAndPadding) {
    SceneObject* row =
        UiObject("Row", _canvas->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 100});
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    // By the positions expected below, the first value is the left padding and the third is the
    // top.
    layout->SetPadding({10, 0, 5, 0});
    layout->SetSpacing(20);
    RectTransform* a = UiObject("A", row->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {50, 30})
                           ->GetComponent<RectTransform>();
    RectTransform* b = UiObject("B", row->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {80, 30})
                           ->GetComponent<RectTransform>();
    Frames();
    // The row's left edge is at x -200 and its top at y 50 in its own space.
    auto left = [](RectTransform* r) { return r->GetTransform()->LocalPosition().x + r->GetRect().x; };
    auto top = [](RectTransform* r) {
        // LocalPosition is the pivot, GetRect().y leads from there to the bottom edge, and the
        // height leads on to the top.
        return r->GetTransform()->LocalPosition().y + r->GetRect().y + r->Size().y;
    };
    EXPECT_NEAR(left(a), -190.0f, 1e-3f);
    EXPECT_NEAR(left(b), -190.0f + 50.0f + 20.0f, 1e-3f);
    EXPECT_NEAR(top(a), 45.0f, 1e-3f);
    // Without child control the layout moves its children but leaves their sizes alone.
    EXPECT_EQ(b->Size(), glm::vec2(80, 30));
}

TEST_F(WidgetTest, VerticalLayoutWithControlAndExpandSharesTheHeight) {
    SceneObject* column =
        UiObject("Column", _canvas->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {100, 300});
    auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetChildControlSize(true, true);
    layout->SetChildForceExpand(true, true);
    RectTransform* a = UiObject("A", column->GetTransform())->GetComponent<RectTransform>();
    RectTransform* b = UiObject("B", column->GetTransform())->GetComponent<RectTransform>();
    // These sizes differ from the expected ones, so the check fails if the layout does not take
    // control of them.
    a->SetSizeDelta({10, 50});
    b->SetSizeDelta({10, 50});
    Frames();
    // Two children share the height of 300 with no spacing, 150 each, and each takes the full
    // width of 100.
    EXPECT_EQ(a->Size(), glm::vec2(100, 150));
    EXPECT_EQ(b->Size(), glm::vec2(100, 150));
    // B fills the lower half, from 0 down to -150 around the column's central origin, so its
    // centre is at -75.
    EXPECT_NEAR(b->GetTransform()->LocalPosition().y, -75.0f, 1e-3f);
}

}  // namespace
