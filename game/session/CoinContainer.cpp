/*
 * Reads the coin settings, fills the view pool, then runs the base container's start; the scene
 * root for coins comes from the current game services.
 */
#include "game/session/CoinContainer.h"

#include "framework/pooling/Pool.h"
#include "game/core/interfaces/GameServices.h"

namespace Game::Scripts {

GeneralTools::Model::BaseModel* CoinContainer::Init() {
    InitConfig();
    GeneralTools::Pooling::Pool::Spawn<CoinView>(PRESPAWNED_VIEWS);
    return CoinContainerBase::Init();
}

Engine::Transform* CoinContainer::SceneRoot() const {
    return GameServices::Current().CoinRoot();
}

}  // namespace Game::Scripts
