/*
 * Returns the shrimp roll to the pool under its own class, as the template argument selects.
 */
#include "game/presentation/views/ShrimpRollView.h"

#include "framework/pooling/Pool.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ShrimpRollView)

namespace Game::Scripts {

void ShrimpRollView::Destroy() {
    GeneralTools::Pooling::Pool::PushToPool<ShrimpRollView>(this);
}

}  // namespace Game::Scripts
