#pragma once

#include <glm/glm.hpp>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/enums/GameParamType.h"
#include "game/presentation/overlays/PopupValueType.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class PopupValue;
class ResourcePopup;

// Resource popups over the world (under the world-space canvas) and floating numbers on the screen overlay
// (under this container), both pooled.
class PopupValueContainer : public GeneralTools::UI::BaseWindow {
public:
    static constexpr int PRESPAWNED_POPUPS = 10;

    void Init() override;
    // "+amount" with the resource's icon at a world position (callers raise it above the object).
    ResourcePopup* ShowResource(GameParamType resource, int amount, const glm::vec3& worldPosition);
    // A floating number of a kind over a world position.
    PopupValue* Show(PopupValueType type, const glm::vec3& worldPosition, float value, float textSize);
    PopupValue* Show(const std::string& text, const glm::vec3& worldPosition, float textSize);
    // A viewport point (0 to 1) as an anchored position of the overlay canvas, from its centre.
    glm::vec2 CalculateToScreen(const glm::vec3& viewportPoint) const;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseWindow::Fields(),
                              std::tuple{Engine::Field("_canvasRect", &PopupValueContainer::_canvasRect)});
    }

private:
    glm::vec2 AnchoredPositionOf(const glm::vec3& worldPosition) const;

    Engine::Ref<Engine::RectTransform> _canvasRect;
};

}  // namespace Game::Scripts
