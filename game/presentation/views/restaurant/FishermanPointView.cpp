/*
 * Maps the fishing animation kind to the station's animator state; another kind leaves the
 * animator as it is.
 */
#include "game/presentation/views/restaurant/FishermanPointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

void FishermanPointView::PlayAnimation(UnitAnimationType type) {
    if (type == UnitAnimationType::FishAction) {
        PlayState(_animationController, "fishing");
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::FishermanPointView)
