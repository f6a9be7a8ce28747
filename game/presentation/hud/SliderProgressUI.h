/*
 * Declares a progress widget that only adds drawing: binding, hooks and clean-up come from
 * ProgressItemUI, which calls Redraw.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "game/presentation/hud/ProgressItemUI.h"

namespace Game::Scripts {

// A progress on a slider, with its percentage in an optional label.
class SliderProgressUI : public ProgressItemUI {
public:
    void Redraw() override;

    static constexpr auto Fields() {
        // GameParamUI's entries are joined in directly, because ProgressItemUI declares none of
        // its own.
        return std::tuple_cat(GameParamUI::Fields(),
                              std::tuple{Engine::Field("_slider", &SliderProgressUI::_slider),
                                         Engine::Field("_text", &SliderProgressUI::_text)});
    }

private:
    Engine::Ref<Engine::Slider> _slider;
    // May be left unset; Redraw then moves only the slider.
    Engine::Ref<Engine::RichText> _text;
};

}  // namespace Game::Scripts
