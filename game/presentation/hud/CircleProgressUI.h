#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "game/presentation/hud/ProgressItemUI.h"

namespace Game::Scripts {

// A progress as the fill amount of an image.
class CircleProgressUI : public ProgressItemUI {
public:
    void Redraw() override;

    static constexpr auto Fields() {
        return std::tuple_cat(GameParamUI::Fields(),
                              std::tuple{Engine::Field("_fill", &CircleProgressUI::_fill)});
    }

private:
    Engine::Ref<Engine::UiImage> _fill;
};

}  // namespace Game::Scripts
