#include "game/presentation/views/MapView.h"

#include "engine/core/TypeRegistry.h"
#include "game/presentation/views/EnemiesGates.h"

namespace Game::Scripts {

void MapView::Init(Engine::Transform* parent) {
    GetTransform()->SetParent(parent, true);
    BaseView::Init();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MapView)
