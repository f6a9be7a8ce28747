/*
 * Parks the shrimp in the pool as a ShrimpView, not as a generic stack item.
 */
#include "game/presentation/views/ShrimpView.h"

#include "framework/pooling/Pool.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ShrimpView)

namespace Game::Scripts {

void ShrimpView::Destroy() {
    GeneralTools::Pooling::Pool::PushToPool<ShrimpView>(this);
}

}  // namespace Game::Scripts
