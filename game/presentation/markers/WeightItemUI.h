#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Game::Scripts {

// One cell of a weight or cost row: filled or empty, shown by its image's colour.
class WeightItemUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    void SetFilled();
    void SetEmpty();

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &WeightItemUI::_image),
                          Engine::Field("_filled", &WeightItemUI::_filled),
                          Engine::Field("_empty", &WeightItemUI::_empty)};
    }

private:
    Engine::Ref<Engine::UiImage> _image;
    Engine::Color _filled = Engine::Color::White();
    Engine::Color _empty = Engine::Color(1, 1, 1, 0.3f);
};

}  // namespace Game::Scripts
