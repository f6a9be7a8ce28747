/*
 * Connects the workbench's view to the shared station behaviour: the base class hooks the pad
 * picked here and calls back for the window.
 */
#include "game/world/ToolsUpgradePointComponent.h"

#include "framework/ui/GameUI.h"
#include "game/presentation/views/points/ToolsUpgradePointView.h"
#include "game/presentation/windows/UpgradeToolsWindow.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {

ToolsUpgradePointView* StationView(BasePointModel* model) {
    return dynamic_cast<ToolsUpgradePointView*>(model->View());
}

// A station view decides alone, even if its pad is null; another kind of view lends its general
// interactive part. Null tells the base constructor to hook nothing.
InteractiveView* PadOf(BasePointModel* model) {
    if (const auto* view = StationView(model)) {
        return view->InteractivePad();
    }
    return model->View() != nullptr ? model->View()->Interactive() : nullptr;
}

}  // namespace

ToolsUpgradePointComponent::ToolsUpgradePointComponent(BasePointModel* model)
    : UpgradeStationComponent(model, PadOf(model)) {}

Engine::Transform* ToolsUpgradePointComponent::NPCPoint() const {
    const auto* view = StationView(Model());
    return view != nullptr ? view->NpcPoint() : nullptr;
}

void ToolsUpgradePointComponent::OpenWindow() {
    if (auto* window = GeneralTools::UI::GameUI::Get<UpgradeToolsWindow>()) {
        window->Open();
    }
}

}  // namespace Game::Scripts
