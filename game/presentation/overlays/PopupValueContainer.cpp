/*
 * Takes popups from the pool and starts them at a world position. Resource popups live under the
 * world canvas and use that position directly, while floating numbers live under this container
 * and need it projected through the main camera into canvas coordinates. Each popup returns itself
 * to the pool when its animation ends, so nothing is tracked here.
 */
#include "game/presentation/overlays/PopupValueContainer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "framework/pooling/Pool.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/overlays/PopupValue.h"
#include "game/presentation/overlays/ResourcePopup.h"

namespace Game::Scripts {

using GeneralTools::Pooling::Pool;

void PopupValueContainer::Init() {
    Pool::Spawn<PopupValue>(PRESPAWNED_POPUPS);
    Pool::Spawn<ResourcePopup>(PRESPAWNED_POPUPS);
    BaseWindow::Init();
    // Floating numbers are children of this object and can be seen only while it is active.
    Owner()->SetActive(true);
}

ResourcePopup* PopupValueContainer::ShowResource(GameParamType resource, int amount,
                                                 const glm::vec3& worldPosition) {
    ResourcePopup* popup = Pool::Pop<ResourcePopup>(GameServices::Current().WorldCanvasRoot());
    // An empty result from the pool is passed on as null, so callers must check the pointer before
    // using it.
    if (popup != nullptr) {
        popup->Show(resource, amount, worldPosition);
    }
    return popup;
}

glm::vec2 PopupValueContainer::CalculateToScreen(const glm::vec3& viewportPoint) const {
    const Engine::RectTransform* canvas = _canvasRect.Get();
    const glm::vec2 size = canvas != nullptr ? canvas->Size() : glm::vec2(0.0f);
    // Viewport coordinates start at a corner and anchored ones at the centre, hence the half-size
    // shift. On a 1920 by 1080 canvas, (0.75, 0.5) becomes (480, 0). Without a canvas the size is
    // zero and every point maps to (0, 0).
    return {size.x * viewportPoint.x - size.x * 0.5f, size.y * viewportPoint.y - size.y * 0.5f};
}

glm::vec2 PopupValueContainer::AnchoredPositionOf(const glm::vec3& worldPosition) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no main camera the viewport centre is used, which puts the number in the middle of the
    // canvas.
    const glm::vec3 viewport =
        camera != nullptr ? camera->WorldToViewportPoint(worldPosition) : glm::vec3(0.5f);
    return CalculateToScreen(viewport);
}

PopupValue* PopupValueContainer::Show(PopupValueType type, const glm::vec3& worldPosition, float value,
                                      float textSize) {
    PopupValue* popup = Pool::Pop<PopupValue>(GetTransform());
    if (popup != nullptr) {
        // The projection is done once, at launch, so the number does not follow a moving object or
        // camera.
        popup->Show(type, AnchoredPositionOf(worldPosition), value, textSize);
    }
    return popup;
}

PopupValue* PopupValueContainer::Show(const std::string& text, const glm::vec3& worldPosition,
                                      float textSize) {
    PopupValue* popup = Pool::Pop<PopupValue>(GetTransform());
    if (popup != nullptr) {
        popup->Show(text, AnchoredPositionOf(worldPosition), textSize);
    }
    return popup;
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::PopupValueContainer)
