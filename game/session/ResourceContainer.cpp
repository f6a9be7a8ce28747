/*
 * Fills the pool with coin and resource views before handing over to the base container's own
 * Init.
 */
#include "game/session/ResourceContainer.h"

#include "framework/pooling/Pool.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/ResourceView.h"

namespace Game::Scripts {

GeneralTools::Model::BaseModel* ResourceContainer::Init() {
    InitConfig();
    using GeneralTools::Pooling::Pool;
    Pool::Spawn<CoinView>(PRESPAWNED_VIEWS);
    // The item types share one view class, so the predicate picks the kind: three requests of 50
    // make 150 resource views beside the 50 coin views.
    for (const CollectableItemType type :
         {CollectableItemType::Wood, CollectableItemType::Stone, CollectableItemType::Iron}) {
        Pool::Spawn<ResourceView>(PRESPAWNED_VIEWS,
                                  [type](ResourceView& view) { return view.Type() == type; });
    }
    return CoinContainerBase::Init();
}

Engine::Transform* ResourceContainer::SceneRoot() const {
    return GameServices::Current().ResourceRoot();
}

}  // namespace Game::Scripts
