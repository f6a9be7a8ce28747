/*
 * Returns a fish to the FishView pool on Destroy instead of deleting it.
 */
#include "game/presentation/views/FishView.h"

#include "framework/pooling/Pool.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::FishView)

namespace Game::Scripts {

void FishView::Destroy() {
    GeneralTools::Pooling::Pool::PushToPool<FishView>(this);
}

}  // namespace Game::Scripts
