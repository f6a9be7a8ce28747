/*
 * Collects the HUDs below the container's object and finds one by its id; Init has to run first,
 * as the list is empty until then.
 */
#include "game/presentation/hud/HudContainer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/hud/BaseHud.h"

namespace Game::Scripts {

void HudContainer::Init() {
    // Clearing first keeps a repeated Init from listing a HUD twice.
    _huds.clear();
    for (BaseHud* hud : Owner()->GetComponentsInChildren<BaseHud>(true)) {
        _huds.emplace_back(hud);
    }
    BaseWindow::Init();
}

BaseHud* HudContainer::GetHud(int id) const {
    for (const auto& hud : _huds) {
        if (BaseHud* candidate = hud.Get(); candidate != nullptr && candidate->Id() == id) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::HudContainer)
