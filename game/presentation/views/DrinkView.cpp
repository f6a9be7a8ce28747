/*
 * Returns a drink to the DrinkView pool on Destroy instead of deleting it.
 */
#include "game/presentation/views/DrinkView.h"

#include "framework/pooling/Pool.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::DrinkView)

namespace Game::Scripts {

void DrinkView::Destroy() {
    GeneralTools::Pooling::Pool::PushToPool<DrinkView>(this);
}

}  // namespace Game::Scripts
