/*
 * Formats the price label and shows as many weight cells as the weight asks for.
 */
#include "game/presentation/markers/ItemCostView.h"

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/markers/WeightItemUI.h"

namespace Game::Scripts {

void ItemCostView::SetCost(float cost) {
    if (auto* label = _cost.Get()) {
        label->SetText(Engine::Format("{0}$", cost));
    }
}

void ItemCostView::SetWeight(int weight) {
    for (size_t i = 0; i < _weightItemUis.size(); ++i) {
        if (auto* cell = _weightItemUis[i].Get()) {
            // With 5 cells and weight 2, cells 0 and 1 show and 2 to 4 hide; 0 or less hides the
            // whole row.
            cell->Owner()->SetActive(static_cast<int>(i) < weight);
        }
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ItemCostView)
