/*
 * Handles one HUD element: forwards its button's presses, shows or hides its object, recolours it
 * and returns it to its place. Init prepares this and must run while the element is under its
 * usual parent, since RestorePosition goes back to whatever was recorded then.
 */
#include "game/presentation/hud/HUDElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Game::Scripts {

glm::vec3 HUDElement::IconPosition() const {
    const Engine::UiImage* icon = _icon.Get();
    // An element without an icon answers with its own position.
    return icon != nullptr ? icon->GetTransform()->Position() : GetTransform()->Position();
}

void HUDElement::Init() {
    if (auto* button = _button.Get()) {
        // OnClick is read at the press, not here, so it may be set or replaced after Init.
        button->Callback = [this] { OnPressedButton(); };
    }
    const glm::vec2 anchored = RectTransform()->AnchoredPosition();
    _defaultPos = glm::vec3(anchored, 0.0f);
    _parent = Engine::Ref<Engine::Transform>(GetTransform()->Parent());
    _customColors.clear();
    for (CustomColor* colour : Owner()->GetComponentsInChildren<CustomColor>(true)) {
        _customColors.emplace_back(colour);
    }
}

void HUDElement::Show() {
    Owner()->SetActive(true);
}

void HUDElement::Hide() {
    Owner()->SetActive(false);
}

void HUDElement::RestorePosition() {
    GetTransform()->SetParent(_parent.Get(), true);
    // Must follow SetParent, as the anchored position is measured against the parent.
    RectTransform()->SetAnchoredPosition(glm::vec2(_defaultPos));
}

void HUDElement::SetLockButton(bool locked) {
    if (auto* button = _button.Get()) {
        button->SetInteractable(!locked);
    }
}

void HUDElement::SetColor(CustomColor::Type type) {
    // The list is filled by Init, so before that no colour changes.
    for (auto& colour : _customColors) {
        if (auto* switcher = colour.Get()) {
            switcher->SetColor(type);
        }
    }
}

void HUDElement::OnPressedButton() {
    if (OnClick) {
        OnClick();
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::HUDElement)
