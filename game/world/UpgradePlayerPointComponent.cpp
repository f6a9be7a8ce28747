/*
 * Connects the training place's view to the shared station behaviour: the base class hooks the pad
 * picked here and calls back for the window, which is chosen at that moment.
 */
#include "game/world/UpgradePlayerPointComponent.h"

#include "framework/ui/GameUI.h"
#include "game/presentation/views/points/UpgradePlayerPointView.h"
#include "game/presentation/windows/UpgradeParamWindow.h"
#include "game/presentation/windows/UpgradeWindow.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {

UpgradePlayerPointView* StationView(BasePointModel* model) {
    return dynamic_cast<UpgradePlayerPointView*>(model->View());
}

// A station view's own pad comes first, even when it is null; any other view offers its general
// interactive part, and without a view nothing is hooked.
InteractiveView* PadOf(BasePointModel* model) {
    if (const auto* view = StationView(model)) {
        return view->InteractivePad();
    }
    return model->View() != nullptr ? model->View()->Interactive() : nullptr;
}

}  // namespace

UpgradePlayerPointComponent::UpgradePlayerPointComponent(BasePointModel* model)
    : UpgradeStationComponent(model, PadOf(model)) {}

Engine::Transform* UpgradePlayerPointComponent::NPCPoint() const {
    const auto* view = StationView(Model());
    return view != nullptr ? view->NpcPoint() : nullptr;
}

void UpgradePlayerPointComponent::OpenWindow() {
    // Where the map has a restaurant the training place sells its upgrades beside the character's.
    if (auto* tabs = GeneralTools::UI::GameUI::Get<UpgradeWindow>();
        tabs != nullptr && tabs->SellsRestaurant()) {
        tabs->Open();
        return;
    }
    // Reached when the tabbed window is missing or does not sell for a restaurant. If this window
    // is missing too, the visit ends without one.
    if (auto* window = GeneralTools::UI::GameUI::Get<UpgradeParamWindow>()) {
        window->Open();
    }
}

}  // namespace Game::Scripts
