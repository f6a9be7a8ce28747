/*
 * Keeps a text label in step with a shared number. SetValue swaps the number, subscribes to its
 * updates and to language changes, and draws at once; each later event runs Redraw again. The
 * handlers capture this, so Unhook must drop them when the component is destroyed.
 */
#include "game/presentation/hud/CurrencyUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/localization/Localization.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/PrettyPrint.h"

namespace Game::Scripts {

using GeneralTools::Localization::Localization;

CurrencyUI& CurrencyUI::SetValue(std::shared_ptr<BigNumber> value) {
    _animation = Engine::Ref<Engine::Animation>(Owner()->GetComponent<Engine::Animation>());
    // Before the assignment, because Unhook removes the hook from the number still held in _value.
    Unhook();
    _value = std::move(value);
    if (_value) {
        _valueHook = _value->UpdatedEvent.Add([this] { Redraw(); });
        // Only a GameParam carries a type; with any other number the label keeps the type it had,
        // and with it the choice of icon.
        if (const auto* param = dynamic_cast<const GameParam*>(_value.get())) {
            SetParamType(param->Type());
        }
    }
    _languageHook = Localization::LanguageChangedEvent().Add([this] { Redraw(); });
    Redraw();
    return *this;
}

CurrencyUI& CurrencyUI::SetMaxValue(float /*value*/) {
    Redraw();
    return *this;
}

void CurrencyUI::Redraw(bool /*anim*/) {
    Engine::RichText* text = _text.Get();
    if (text == nullptr) {
        return;
    }
    if (!_value) {
        text->SetText("...");
        return;
    }
    const std::string number = PrettyPrint::ToFormattedString(_value->Value(), "0.##");
    text->SetText(ParamType() == GameParamType::Soft ? "<sprite name=Soft>" + number : number);
}

void CurrencyUI::Play() {
    if (auto* animation = _animation.Get()) {
        animation->Play();
        Owner()->SetActive(true);
    }
}

void CurrencyUI::Unhook() {
    if (_value && _valueHook != 0) {
        _value->UpdatedEvent.Remove(_valueHook);
    }
    if (_languageHook != 0) {
        Localization::LanguageChangedEvent().Remove(_languageHook);
    }
    // Zero means not subscribed, so a second Unhook removes nothing.
    _valueHook = 0;
    _languageHook = 0;
}

void CurrencyUI::OnDestroy() {
    Unhook();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CurrencyUI)
