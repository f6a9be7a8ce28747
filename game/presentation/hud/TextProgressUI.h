/*
 * Declares a progress widget drawn as text, which extends the base's binding with a language hook.
 * SetProgress and Destroy both call the base versions, so the two sets of hooks come and go
 * together.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/events/Event.h"
#include "framework/ui/TextAutoSize.h"
#include "game/presentation/hud/ProgressItemUI.h"

namespace Game::Scripts {

// A progress as "current / target"; "0 / 0" without one. Also redrawn when the language changes.
class TextProgressUI : public ProgressItemUI {
public:
    void SetProgress(std::shared_ptr<Progress> progress) override;
    void Destroy() override;
    void Redraw() override;
    void SetText(const std::string& text);

    static constexpr auto Fields() {
        return std::tuple_cat(GameParamUI::Fields(),
                              std::tuple{Engine::Field("_text", &TextProgressUI::_text),
                                         Engine::Field("_textAutoSize", &TextProgressUI::_textAutoSize)});
    }

private:
    Engine::Ref<Engine::RichText> _text;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::TextAutoSize> _textAutoSize;
    // 0 means not hooked; SetProgress and Destroy both test it, which prevents a second hook or a
    // needless removal.
    GeneralTools::Event<>::Id _languageHook = 0;
};

}  // namespace Game::Scripts
