#include "framework/ui/WindowBack.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ui/BaseButton.h"

namespace GeneralTools::UI {

void WindowBack::Init(Plugins::GeneralTools::Scripts::UI::BaseButton* closeWindowButton) {
    _closeWindowButton = closeWindowButton;
}

void WindowBack::OnClick() {
    Clicked.Invoke();
    // The button's own click rules apply: interactable, tutorial gate, callback, events, sound.
    if (auto* button = _closeWindowButton.Get(); button != nullptr && button->Owner()->ActiveInHierarchy()) {
        button->SimulateClick();
    }
}

}  // namespace GeneralTools::UI

FRONTIER_REGISTER_COMPONENT(GeneralTools::UI::WindowBack)
