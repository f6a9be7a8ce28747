/*
 * Initialises as a window, then reactivates its object, which GameUI::InspectChildren switches off
 * with the other windows.
 */
#include "framework/ui/HUDOverlayContainer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace GeneralTools::UI {

void HUDOverlayContainer::Init() {
    BaseWindow::Init();
    Owner()->SetActive(true);
}

}  // namespace GeneralTools::UI

FRONTIER_REGISTER_COMPONENT(GeneralTools::UI::HUDOverlayContainer)
