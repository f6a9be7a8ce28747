/*
 * Fills the resource strip with pooled cells, one for each resource config, and shows the
 * background while some cell has stock. Control runs both ways: Init sets up the cells, and each
 * cell calls RedrawInventoryBackground whenever it redraws.
 */
#include "game/presentation/hud/HudInventory.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"
#include "game/core/balance/GameBalance.h"
#include "game/presentation/hud/HudInventoryElement.h"

namespace Game::Scripts {

void HudInventory::Init() {
    const GameBalance* balance = GameBalance::Instance();
    // Without a balance nothing is marked as done, so a later Init can still build the strip; once
    // cells exist, another call adds no duplicates.
    if (balance == nullptr || !_hudInventoryElements.empty()) {
        return;
    }
    for (const auto& config : balance->ResourceConfigs) {
        auto* cell = GeneralTools::Pooling::Pool::Pop<HudInventoryElement>(_container.Get());
        if (cell == nullptr) {
            continue;
        }
        // The cell joins the list before its Init, because that Init already redraws the
        // background, which counts the listed cells.
        _hudInventoryElements.push_back(cell);
        cell->Init(*this, config.ResourceType);
    }
    RedrawInventoryBackground();
}

bool HudInventory::BackgroundShown() const {
    const Engine::SceneObject* background = _inventory.Get();
    return background != nullptr && background->ActiveSelf();
}

void HudInventory::RedrawInventoryBackground() {
    Engine::SceneObject* background = _inventory.Get();
    if (background == nullptr) {
        return;
    }
    // Stocks of 0, 5 and 0 show the background; all zeros, or no cells, hide it.
    const bool any = std::any_of(_hudInventoryElements.begin(), _hudInventoryElements.end(),
                                 [](const HudInventoryElement* cell) { return cell->Count() != 0.0; });
    background->SetActive(any);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::HudInventory)
