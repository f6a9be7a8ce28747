// The HUD's value and progress widgets: the texts they show for their numbers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "framework/localization/Localization.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/PrettyPrint.h"
#include "game/core/numbers/Progress.h"
#include "game/presentation/hud/CurrencyUI.h"
#include "game/presentation/hud/CustomColor.h"
#include "game/presentation/hud/SliderProgressUI.h"
#include "game/presentation/hud/TextParamUI.h"
#include "game/presentation/hud/TextProgressUI.h"
#include "tests/framework/localization/LocalizationTestAsset.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using namespace Game::Scripts;

class HudWidgetsTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The language is applied before the number printing is set up, and both come after the
        // base fixture.
        GeneralTools::Localization::Localization::ApplyLanguage(GeneralTools::Localization::Language::En);
        PrettyPrint::Init();
    }

public:
    // A widget of type T on an object with a label (and a slider), its fields pointing at them.
    template <class T>
    T* Widget(const std::string& fields) {
        // The widget stands last, after the components its fields may name. A field value such as
        // ":Engine::RichText" points at that component of this same object, and T's registered
        // name is put in as the component type.
        Engine::SceneObject* object = Build(R"({"name": "Widget", "components": [
            {"type": "Engine::RectTransform"}, {"type": "Engine::RichText"}, {"type": "Engine::Slider"},
            {"type": "Engine::UiImage"},
            {"type": ")" + std::string(Engine::TypeName<T>()) +
                                            R"(", "fields": )" + fields + "}]}");
        return object->GetComponent<T>();
    }
    static std::string TextOf(Engine::Component* widget) {
        return widget->Owner()->GetComponent<Engine::RichText>()->Text();
    }

    // The text behind the thousands suffix: with English applied it is k, so 1500 shows as 1.50k.
    // As a member it exists before SetUp applies the language.
    TestSupport::LocalizationTestAsset _texts{{{"exp3", {"к", "k"}}}};
};

TEST_F(HudWidgetsTest, NumbersShowAsTheirWidgetsFormatThem) {
    struct Case {
        const char* What;
        // Takes the fixture as a parameter and makes its own widget, so no row sees the text or
        // binding of another.
        std::function<std::string(HudWidgetsTest&)> Shown;
        std::string Expected;
    };
    const auto param = [](GameParamType type, float value) {
        return std::make_shared<GameParam>(type, value);
    };
    const auto progress = [](float current, float target) {
        return std::make_shared<Progress>(std::make_shared<BigNumber>(current),
                                          std::make_shared<BigNumber>(target));
    };
    // Binds both the label and the slider, so one set of fields serves the different widget types
    // of the table.
    const std::string labelled = R"({"_text": ":Engine::RichText", "_slider": ":Engine::Slider"})";
    const Case cases[] = {
        {"a counter of 1234.7",
         [&](HudWidgetsTest& t) {
             auto* label = t.Widget<TextParamUI>(labelled);
             label->SetParam(param(GameParamType::Soft, 1234.7f));
             return TextOf(label);
         },
         "1235"},
        {"a counter of 1234.5 rounds the half to even",
         [&](HudWidgetsTest& t) {
             // 1234.5 is exact as a float, so this is a true tie: rounding half up would give
             // 1235, while the even neighbour is 1234.
             auto* label = t.Widget<TextParamUI>(labelled);
             label->SetParam(param(GameParamType::Soft, 1234.5f));
             return TextOf(label);
         },
         "1234"},
        {"a stock of 1500",
         [&](HudWidgetsTest& t) {
             auto* label = t.Widget<CurrencyUI>(labelled);
             // Stone shows the bare number, whereas Soft in the next row gets its sprite tag in
             // front of the same 1.50k.
             label->SetValue(param(GameParamType::Stone, 1500.0f));
             return TextOf(label);
         },
         "1.50k"},
        {"money of 1500",
         [&](HudWidgetsTest& t) {
             auto* label = t.Widget<CurrencyUI>(labelled);
             label->SetValue(param(GameParamType::Soft, 1500.0f));
             return TextOf(label);
         },
         "<sprite name=Soft>1.50k"},
        {"a currency without a number",
         [&](HudWidgetsTest& t) {
             auto* label = t.Widget<CurrencyUI>(labelled);
             // Null is a valid value here and shows a placeholder, unlike the counter widget,
             // which ignores null and keeps its text.
             label->SetValue(nullptr);
             return TextOf(label);
         },
         "..."},
        {"a slider at 25 of 100",
         [&](HudWidgetsTest& t) {
             auto* slider = t.Widget<SliderProgressUI>(labelled);
             slider->SetProgress(progress(25.0f, 100.0f));
             // The slider takes the fraction, 25 / 100 = 0.25, while the label shows it as a
             // percentage. A row gives back only its text, so the slider is checked here.
             EXPECT_FLOAT_EQ(slider->Owner()->GetComponent<Engine::Slider>()->Value(), 0.25f);
             return TextOf(slider);
         },
         "25%"},
        {"an unbound text progress",
         [&](HudWidgetsTest& t) {
             auto* text = t.Widget<TextProgressUI>(labelled);
             // Nothing is bound, so the redraw has to manage without a progress and show zeros.
             text->Redraw();
             return TextOf(text);
         },
         "0 / 0"},
        {"a text progress at 25 of 100",
         [&](HudWidgetsTest& t) {
             auto* text = t.Widget<TextProgressUI>(labelled);
             text->SetProgress(progress(25.0f, 100.0f));
             return TextOf(text);
         },
         "25 / 100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Shown(*this), c.Expected) << c.What;
    }
}

TEST_F(HudWidgetsTest, ACounterFollowsItsParameterUntilDestroyedAndRefusesNull) {
    auto* label = Widget<TextParamUI>(R"({"_text": ":Engine::RichText"})");
    label->SetText("before");
    // Null is refused without touching the label, so the text set just before has to survive.
    label->SetParam(nullptr);
    EXPECT_EQ(TextOf(label), "before");
    auto money = std::make_shared<GameParam>(GameParamType::Soft, 10.0f);
    label->SetParam(money);
    EXPECT_EQ(label->ParamType(), GameParamType::Soft);
    // The label is not told to redraw: the change of 10 by 5 reaches it through its subscription
    // and shows 15.
    money->Change(5.0f);
    EXPECT_EQ(TextOf(label), "15");
    // The parameter outlives the widget, as the test holds it too. The widget therefore has to
    // unsubscribe when destroyed, or the next change would call into a dead object, and label must
    // not be used from here on.
    Engine::Scene::DestroyImmediate(label->Owner());
    money->Change(5.0f);
    // Both events are checked, since a handler left on either one would keep pointing at the
    // destroyed label.
    EXPECT_EQ(money->UpdatedEvent.Count(), 0u);
    EXPECT_EQ(money->LevelChanged.Count(), 0u);
}

TEST_F(HudWidgetsTest, ASliderFollowsItsProgressAndTheDisabledColourPaintsTheImage) {
    auto* slider =
        Widget<SliderProgressUI>(R"({"_slider": ":Engine::Slider", "_text": ":Engine::RichText"})");
    // Kept by the test and shared with the progress, so changing it later goes through the number
    // itself: 0 + 3 of 4 gives 75%.
    auto current = std::make_shared<BigNumber>(0.0f);
    slider->SetProgress(std::make_shared<Progress>(current, std::make_shared<BigNumber>(4.0f)));
    current->Change(3.0f);
    EXPECT_EQ(TextOf(slider), "75%");

    // The fields give only the colour and no image, so the widget has to paint the image on its
    // own object.
    auto* colour = Widget<CustomColor>(R"({"_disabledColor": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1}})");
    colour->SetColor(CustomColor::Type::Disabled);
    EXPECT_FLOAT_EQ(colour->Owner()->GetComponent<Engine::UiImage>()->GetColor().r, 0.5f);
}

}  // namespace
