/*
 * Keeps a label in step with a parameter's whole value. SetParam hooks both of the parameter's
 * events to Redraw, and Destroy removes every hook made so far.
 */
#include "game/presentation/hud/TextParamUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void TextParamUI::SetParam(std::shared_ptr<GameParam> gameParam) {
    if (!gameParam) {
        Engine::Log::Error("Cannot set null game param");
        return;
    }
    SetParamType(gameParam->Type());
    _gameParam = std::move(gameParam);
    // The braces fill Hook in its field order, so the level hook must stay ahead of the update
    // hook or Destroy would remove each id from the wrong event.
    _hooks.push_back({_gameParam, _gameParam->LevelChanged.Add([this] { Redraw(); }),
                      _gameParam->UpdatedEvent.Add([this] { Redraw(); })});
    Redraw();
}

void TextParamUI::Redraw() {
    if (_gameParam) {
        SetText(std::to_string(_gameParam->IntValue()));
    }
}

void TextParamUI::SetText(const std::string& text) {
    // The auto-sizing text takes precedence; the plain label is written only when there is none.
    if (auto* fit = _textAutoSize.Get()) {
        fit->SetText(text);
    } else if (auto* label = _text.Get()) {
        label->SetText(text);
    }
}

void TextParamUI::Destroy() {
    for (const Hook& hook : _hooks) {
        hook.Param->LevelChanged.Remove(hook.Level);
        hook.Param->UpdatedEvent.Remove(hook.Update);
    }
    _hooks.clear();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TextParamUI)
