/*
 * Paints one image in one of three configured colours, chosen by type. An image found on the same
 * object is kept for later calls.
 */
#include "game/presentation/hud/CustomColor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void CustomColor::SetColor(Type type) {
    if (!_image.Get()) {
        _image = Engine::Ref<Engine::UiImage>(Owner()->GetComponent<Engine::UiImage>());
    }
    Engine::UiImage* image = _image.Get();
    // With no image on the object either, the call changes nothing and the next one looks again.
    if (image == nullptr) {
        return;
    }
    switch (type) {
        case Type::Base:
            image->SetColor(_baseColor);
            break;
        case Type::Active:
            image->SetColor(_activeColor);
            break;
        case Type::Disabled:
            image->SetColor(_disabledColor);
            break;
        default:
            break;
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CustomColor)
