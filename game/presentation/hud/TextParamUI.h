#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/events/Event.h"
#include "framework/ui/TextAutoSize.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/hud/GameParamUI.h"

namespace Game::Scripts {

// A label with a parameter's whole value in plain decimal, redrawn whenever the value or the level changes.
class TextParamUI : public GameParamUI {
public:
    const std::shared_ptr<GameParam>& BoundParam() const { return _gameParam; }
    // Binds the label to the parameter; null is refused (logged) and leaves the label as it was.
    void SetParam(std::shared_ptr<GameParam> gameParam);
    void Redraw();
    void SetText(const std::string& text);
    // Unhooks from the parameter.
    void Destroy();

    static constexpr auto Fields() {
        return std::tuple_cat(GameParamUI::Fields(),
                              std::tuple{Engine::Field("_text", &TextParamUI::_text),
                                         Engine::Field("_textAutoSize", &TextParamUI::_textAutoSize)});
    }

protected:
    void OnDestroy() override { Destroy(); }

private:
    Engine::Ref<Engine::RichText> _text;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::TextAutoSize> _textAutoSize;
    std::shared_ptr<GameParam> _gameParam;
    // Every binding keeps its parameter until unhooked, so no handler outlives its event.
    struct Hook {
        std::shared_ptr<GameParam> Param;
        GeneralTools::Event<>::Id Level = 0;
        GeneralTools::Event<>::Id Update = 0;
    };
    std::vector<Hook> _hooks;
};

}  // namespace Game::Scripts
