/*
 * Returns the roll to the pool under its concrete type rather than its shared base.
 */
#include "game/presentation/views/RollView.h"

#include "framework/pooling/Pool.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::RollView)

namespace Game::Scripts {

void RollView::Destroy() {
    GeneralTools::Pooling::Pool::PushToPool<RollView>(this);
}

}  // namespace Game::Scripts
