/*
 * Hands the sushi back to the pool under its concrete type, SushiView.
 */
#include "game/presentation/views/SushiView.h"

#include "framework/pooling/Pool.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::SushiView)

namespace Game::Scripts {

void SushiView::Destroy() {
    GeneralTools::Pooling::Pool::PushToPool<SushiView>(this);
}

}  // namespace Game::Scripts
