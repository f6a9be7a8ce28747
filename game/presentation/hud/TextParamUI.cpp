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
    _hooks.emplace_back(&_gameParam->LevelChanged, _gameParam->LevelChanged.Add([this] { Redraw(); }));
    _hooks.emplace_back(&_gameParam->UpdatedEvent, _gameParam->UpdatedEvent.Add([this] { Redraw(); }));
    Redraw();
}

void TextParamUI::Redraw() {
    if (_gameParam) {
        SetText(std::to_string(_gameParam->IntValue()));
    }
}

void TextParamUI::SetText(const std::string& text) {
    if (auto* fit = _textAutoSize.Get()) {
        fit->SetText(text);
    } else if (auto* label = _text.Get()) {
        label->SetText(text);
    }
}

void TextParamUI::Destroy() {
    // The hooked events belong to _gameParam and to parameters bound before it, which the hooks keep.
    for (auto& [event, id] : _hooks) {
        event->Remove(id);
    }
    _hooks.clear();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TextParamUI)
