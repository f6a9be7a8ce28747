/*
 * Checks rich text from parsing its tags, through sizes, wrapping and alignment, to the quads it
 * gives for drawing. The parse tests need no scene and look at the elements alone; the others put
 * a label on a canvas of its own. The redraw suites fill a list of quads once, make a change and
 * fill another, then compare it with what a newly made label gives. The first fill must come
 * before the change, as it is what leaves quads to be kept. The sprite suite changes the shared
 * sprite registry and leaves the label itself alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "tests/engine/RenderTestFixture.h"

namespace {

using Engine::Color;
using Engine::RichText;
using Engine::RichTextElement;
using Engine::RichTextLayout;
using Kind = RichTextElement::Kind;

struct ParseCase {
    const char* Name;
    const char* Text;
    std::u32string Visible;  // characters, '\n' for line breaks, '#' for sprites
};

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, TagsAreTakenOutOfTheText) {
    const ParseCase& c = GetParam();
    std::u32string visible;
    // The size and colour passed here are what text outside tags gets. These cases look at the
    // characters alone, and the nesting test below checks the styles.
    for (const RichTextElement& e : RichTextLayout::Parse(c.Text, 20, Color::White())) {
        // A sprite takes one place in the row of elements, so one '#' stands for it and shows that
        // it is in the right spot.
        visible.push_back(e.Type == Kind::Sprite ? U'#' : e.Codepoint);
    }
    EXPECT_EQ(visible, c.Visible);
}

// A tag that is unknown or has a value that can't be read stays in the text letter by letter,
// brackets included, so nothing the writer typed disappears. Sprite names work with or without
// quotes, and a break tag gives the same element as a newline. The Cyrillic word takes two bytes a
// letter in UTF-8 and must come out as six characters, not twelve.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParseTest,
    ::testing::Values(ParseCase{"Plain", "Wood 5", U"Wood 5"},
                      ParseCase{"SizeAndColour", "<size=30>A</size><color=#FF0000>B</color>", U"AB"},
                      ParseCase{"BreakTagAndNewline", "A<br>B\nC", U"A\nB\nC"},
                      ParseCase{"Sprite", "x<sprite name=Soft>y<sprite name=\"Wood\">", U"x#y#"},
                      ParseCase{"UnknownTagIsText", "<b>bold</b>", U"<b>bold</b>"},
                      ParseCase{"BadColourIsText", "<color=nope>x", U"<color=nope>x"},
                      ParseCase{"UnclosedBracket", "a < b", U"a < b"},
                      ParseCase{"Cyrillic", "Дерево", U"Дерево"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RichTextParse, SizeAndColourNestAndUnwind) {
    const auto elements =
        RichTextLayout::Parse("a<size=40>b<color=#00FF0080>c</color>d</size><size=50%>e", 20, Color::White());
    // Stops the test here if the count is wrong, as the lines below index up to the fifth element.
    ASSERT_EQ(elements.size(), 5u);
    EXPECT_EQ(elements[0].Size, 20.0f);
    EXPECT_EQ(elements[1].Size, 40.0f);
    // Eight hex digits carry alpha in the last two: 80 in hex is 128.
    EXPECT_EQ(elements[2].Color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(elements[3].Color, Color::White());
    // Closing the colour must bring back the colour from before it and leave the enclosing size
    // open, so the two are unwound separately.
    EXPECT_EQ(elements[3].Size, 40.0f);
    // The percentage is taken from the 20 passed to Parse, after the size of 40 has been closed.
    EXPECT_EQ(elements[4].Size, 10.0f) << "percent of the label's size";
}

class RichTextTest : public FrontierTest::RenderTest {
protected:
    // Builds a label at the centre of a new canvas. Calling it twice in one test gives two labels
    // that share no canvas, which the redraw tests use for their fresh copy. No frame is run, so
    // what the tests ask for has to be worked out on demand.
    RichText* Label(const std::string& text, glm::vec2 size = {300, 100}) {
        Engine::SceneObject* canvas = UiObject("Canvas", nullptr);
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneObject* object = UiObject("Label", canvas->GetTransform(), glm::vec2(0.5f),
                                               glm::vec2(0.5f), glm::vec2(0.0f), size);
        auto* label = object->AddComponent<RichText>();
        label->SetFontSize(20);
        label->SetText(text);
        return label;
    }
};

TEST_F(RichTextTest, PreferredSizeGrowsWithTextAndSize) {
    RichText* label = Label("Wood");
    const float width = label->PreferredWidth();
    // Loose bounds for four letters at size 20, so that the test doesn't depend on the font's
    // exact widths.
    EXPECT_GT(width, 20.0f);
    EXPECT_LT(width, 80.0f);
    // Measures a text other than the label's own. The size tag doubles the 20 set on the label, so
    // the width must double too.
    EXPECT_NEAR(label->GetPreferredValues("<size=40>Wood</size>").x, 2.0f * width, 0.01f);
    EXPECT_GT(label->GetPreferredValues("Wood and stone").x, width);
    // 20 * 1.164 is 23.28 units for one line.
    EXPECT_NEAR(label->PreferredHeight(), 20.0f * 1.164f, 0.5f) << "one line of the font's line height";
}

TEST_F(RichTextTest, WrapsAtTheRectangleWidth) {
    RichText* label = Label("one two three four five six seven", {120, 300});
    const auto& layout = label->Layout();
    EXPECT_GT(layout.Lines().size(), 1u);
    for (const auto& line : layout.Lines()) {
        // The small allowance is for rounding when the widths of the glyphs are added up.
        EXPECT_LE(line.Width, 120.0f + 1e-3f);
    }
    // The layout has been built with wrapping by now, so the setter must make the next call to
    // Layout build it again. With wrapping off and no break in the text, one line is left whatever
    // the width.
    label->SetWrap(false);
    EXPECT_EQ(label->Layout().Lines().size(), 1u);
}

TEST_F(RichTextTest, BreakTagsMakeLinesAndSpritesCountAsCharacters) {
    RichText* label = Label("Coins <sprite name=Soft><br>10");
    EXPECT_EQ(label->Layout().Lines().size(), 2u);
    // Six characters for "Coins " with its space, one for the sprite and two for "10" make nine.
    // The break makes a line but isn't counted.
    EXPECT_EQ(label->CharacterCount(), 9);
}

TEST_F(RichTextTest, VisibleCharacterCountLimitsWhatIsDrawn) {
    RichText* label = Label("Hello");
    std::vector<Engine::UiQuad> quads;
    label->Populate(quads);
    // One quad for each letter.
    EXPECT_EQ(quads.size(), 5u);
    // Set after the label has been drawn in full, so the five quads from before must not be used
    // again.
    label->SetMaxVisibleCharacters(2);
    EXPECT_EQ(label->VisibleCharacterCount(), 2);
    // Emptied so that the count below is that of the second call alone.
    quads.clear();
    label->Populate(quads);
    EXPECT_EQ(quads.size(), 2u);
}

// An alignment with the sides it must put the text on. The sides are numbers so that the test can
// multiply them by half the rectangle's width to get the expected edge.
struct AlignmentCase {
    const char* Name;
    Engine::TextAlignment Alignment;
    // Which side of the rectangle the glyphs touch: -1 low edge, 0 centred, 1 high edge.
    int Horizontal;
    int Vertical;
};

class RichTextAlignmentTest : public RichTextTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(RichTextAlignmentTest, GlyphsSitInsideTheRectangleOnTheAlignedSide) {
    const AlignmentCase& c = GetParam();
    RichText* label = Label("Stone", {300, 100});
    label->SetAlignment(c.Alignment);
    const glm::vec2 min = label->TextBoundsMin();
    const glm::vec2 max = label->TextBoundsMax();
    // The label is 300 x 100 and centred on its pivot, so its edges are at 150 and 50 either way.
    // The text must stay inside whatever the alignment.
    EXPECT_GE(min.x, -150.0f);
    EXPECT_LE(max.x, 150.0f);
    EXPECT_GE(min.y, -50.0f);
    EXPECT_LE(max.y, 50.0f);
    const glm::vec2 centre = (min + max) * 0.5f;
    // Picks the part of the text to measure: its centre, low edge or high edge. For "TopLeft"
    // min.x must lie within 4 of -1 * 150 = -150. The allowance is there because a glyph's shape
    // doesn't have to start exactly where its advance does.
    EXPECT_NEAR(c.Horizontal == 0  ? centre.x
                : c.Horizontal < 0 ? min.x
                                   : max.x,
                c.Horizontal * 150.0f, c.Horizontal == 0 ? 3.0f : 4.0f);
    // This line tests the centred case and compares 0 with 0 in the others, which the branches
    // below handle.
    EXPECT_NEAR(c.Vertical == 0 ? centre.y : 0.0f, 0.0f, 6.0f);
    if (c.Vertical > 0) {
        // The top of the glyphs has to be within 10 units of the edge, not on it, as a line's
        // height has room above the letters.
        EXPECT_GT(max.y, 40.0f);
    } else if (c.Vertical < 0) {
        EXPECT_LT(min.y, -40.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, RichTextAlignmentTest,
                         ::testing::Values(AlignmentCase{"TopLeft", Engine::TextAlignment::TopLeft, -1, 1},
                                           AlignmentCase{"Center", Engine::TextAlignment::Center, 0, 0},
                                           AlignmentCase{"BottomRight", Engine::TextAlignment::BottomRight, 1,
                                                         -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A label changed after drawing must draw what a label made with the change draws (after against
// expected), and the change must show (after against before).
void ExpectDrawnAsFresh(const std::vector<Engine::UiQuad>& before, const std::vector<Engine::UiQuad>& after,
                        const std::vector<Engine::UiQuad>& expected) {
    // The counts must match before the loop, which reads expected at the indexes of after.
    ASSERT_EQ(after.size(), expected.size());
    // A different number of quads is a change in itself. The loop then looks for differences among
    // the quads that both lists have.
    bool changed = after.size() != before.size();
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].Corners, expected[i].Corners) << "quad " << i;
        EXPECT_EQ(after[i].Uvs, expected[i].Uvs) << "quad " << i;
        EXPECT_EQ(after[i].Color, expected[i].Color) << "quad " << i;
        EXPECT_EQ(after[i].Texture, expected[i].Texture) << "quad " << i;
        changed = changed || (i < before.size() &&
                              (after[i].Corners != before[i].Corners || after[i].Uvs != before[i].Uvs ||
                               after[i].Color != before[i].Color || after[i].Texture != before[i].Texture));
    }
    // Guards the cases themselves: a change with no visible effect would match the fresh label
    // even if old quads were drawn again.
    EXPECT_TRUE(changed) << "the case must change what is drawn";
}

// A label drawn once and then changed must draw what a label made with the change draws: the quads kept
// between frames may not outlive what they were built from.
struct RedrawCase {
    const char* Name;
    // Runs on the drawn label and again on the fresh one, so it must give the same result on both
    // and depend on nothing but the label. A plain function pointer is enough, as the lambdas
    // capture nothing.
    void (*Change)(RichText& label);
};

class RichTextRedrawTest : public RichTextTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(RichTextRedrawTest, AChangeAfterDrawingShowsInTheNextDraw) {
    const RedrawCase& c = GetParam();
    RichText* drawn = Label("Wood 5");
    std::vector<Engine::UiQuad> before;
    // Leaves the label with quads made from the old values, which is the state the change has to
    // invalidate.
    drawn->Populate(before);
    c.Change(*drawn);
    std::vector<Engine::UiQuad> after;
    drawn->Populate(after);

    RichText* fresh = Label("Wood 5");
    // The same change, but before this label's first draw, so nothing older can be in its result.
    c.Change(*fresh);
    std::vector<Engine::UiQuad> expected;
    fresh->Populate(expected);

    ExpectDrawnAsFresh(before, after, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RichTextRedrawTest,
    ::testing::Values(
        RedrawCase{"Text", [](RichText& label) { label.SetText("Stone 7"); }},
        RedrawCase{"FontSize", [](RichText& label) { label.SetFontSize(30); }},
        RedrawCase{"Colour", [](RichText& label) { label.SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f)); }},
        RedrawCase{"Tint", [](RichText& label) { label.SetTint(Color(0.5f, 0.5f, 0.5f, 0.5f)); }},
        RedrawCase{"Alignment",
                   [](RichText& label) { label.SetAlignment(Engine::TextAlignment::BottomRight); }},
        RedrawCase{"RectangleSize",
                   [](RichText& label) {
                       // Goes through the rectangle and calls no setter of the label, so the label
                       // has to notice the new size by itself.
                       label.GetRectTransform()->SetSizeDelta({200, 60});
                   }},
        RedrawCase{"ShownCharacters", [](RichText& label) { label.SetMaxVisibleCharacters(3); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The same for a label with inline sprites: the quads kept between frames must follow what the sprites'
// names answer now.
void AddSprite(const std::string& name, glm::vec4 rect) {
    // Makes a new texture at each call, so adding a name again changes the texture as well as the
    // area. The comparison of quads then sees both.
    auto sprite = Engine::Sprite::Whole(std::make_shared<Engine::Texture>("Icons", 64, 64), name);
    // Narrows the sprite from the whole 64 x 64 texture to one area of it.
    sprite->Rect = rect;
    Engine::Sprites::Add(sprite);
}

struct SpriteRedrawCase {
    const char* Name;
    // Takes no label, because the change is made in the registry behind the label's back.
    void (*Change)();
    // GoogleTest finds this through the argument's type and prints the case's name in place of its
    // raw bytes.
    friend void PrintTo(const SpriteRedrawCase& c, std::ostream* out) { *out << c.Name; }
};

class RichTextSpriteRedrawTest : public RichTextTest,
                                 public ::testing::WithParamInterface<SpriteRedrawCase> {};

TEST_P(RichTextSpriteRedrawTest, ASpriteChangeAfterDrawingShowsInTheNextDraw) {
    const SpriteRedrawCase& c = GetParam();
    // "Later" has no sprite at the first draw. The label must not keep that answer for good, or
    // the "AddedLater" case would go on drawing without it.
    const std::string text = "Wood <sprite name=Icon> 5 <sprite name=Later>";
    AddSprite("Icon", {0, 0, 16, 16});
    RichText* drawn = Label(text);
    std::vector<Engine::UiQuad> before;
    drawn->Populate(before);
    c.Change();
    std::vector<Engine::UiQuad> after;
    drawn->Populate(after);

    // Made after the change and not changed again: the registry is shared, so this label finds the
    // new sprites from the start.
    RichText* fresh = Label(text);
    std::vector<Engine::UiQuad> expected;
    fresh->Populate(expected);

    ExpectDrawnAsFresh(before, after, expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, RichTextSpriteRedrawTest,
                         ::testing::Values(SpriteRedrawCase{"Replaced",
                                                            [] {
                                                                // The name stays the same and the sprite behind it
                                                                // is another, so comparing names is not enough to
                                                                // tell whether the quads still hold.
                                                                AddSprite("Icon", {16, 16, 32, 32});
                                                            }},
                                           SpriteRedrawCase{"AddedLater",
                                                            [] {
                                                                AddSprite("Later", {0, 32, 16, 16});
                                                            }},
                                           SpriteRedrawCase{"ForgottenThenAddedAgain",
                                                            [] {
                                                                // Empties the registry and fills it again with no
                                                                // draw in between. The label sees just the end
                                                                // state, in which "Icon" exists as before but is a
                                                                // different sprite.
                                                                Engine::Sprites::Reset();
                                                                AddSprite("Icon", {32, 0, 16, 16});
                                                            }}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
