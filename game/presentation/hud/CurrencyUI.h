#pragma once

#include <memory>
#include <tuple>

#include "engine/anim/Animation.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/events/Event.h"
#include "game/core/numbers/BigNumber.h"
#include "game/presentation/hud/GameParamUI.h"

namespace Game::Scripts {

// A currency label: the number in the short format with thousands suffixes, money with its inline icon;
// "..." without a number. Redrawn when the number or the language changes.
class CurrencyUI : public GameParamUI {
public:
    CurrencyUI& SetValue(std::shared_ptr<BigNumber> value);
    // Redraws; the value is not used.
    CurrencyUI& SetMaxValue(float value);
    void Redraw(bool anim = false);
    void Play();

    static constexpr auto Fields() {
        return std::tuple_cat(GameParamUI::Fields(), std::tuple{Engine::Field("_text", &CurrencyUI::_text)});
    }

protected:
    void OnDestroy() override;

private:
    void Unhook();

    Engine::Ref<Engine::RichText> _text;
    std::shared_ptr<BigNumber> _value;
    Engine::Ref<Engine::Animation> _animation;
    GeneralTools::Event<>::Id _valueHook = 0;
    GeneralTools::Event<>::Id _languageHook = 0;
};

}  // namespace Game::Scripts
