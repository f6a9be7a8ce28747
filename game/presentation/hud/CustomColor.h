#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UiImage.h"
#include "framework/pooling/BaseBehaviour.h"

namespace Game::Scripts {

// Three colours of one image: the base, the active and the disabled look.
class CustomColor : public GeneralTools::Pooling::BaseBehaviour {
public:
    enum class Type { Base = 0, Active = 1, Disabled = 2 };

    // Paints the image (its object's when none is set) with the colour of the type.
    void SetColor(Type type);

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_baseColor", &CustomColor::_baseColor),
                          Engine::Field("_activeColor", &CustomColor::_activeColor),
                          Engine::Field("_disabledColor", &CustomColor::_disabledColor),
                          Engine::Field("_image", &CustomColor::_image)};
    }

private:
    Engine::Color _baseColor;
    Engine::Color _activeColor;
    Engine::Color _disabledColor;
    Engine::Ref<Engine::UiImage> _image;
};

}  // namespace Game::Scripts
