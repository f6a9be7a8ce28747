/*
 * Places a soldier through its navigation agent when it has one; the transform is then not written
 * here as well.
 */
#include "game/presentation/views/MobView.h"

#include "engine/core/TypeRegistry.h"
#include "game/units/MobModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MobView)

namespace Game::Scripts {

void MobView::SetPosition(const glm::vec3& position) {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->Warp(position);
        return;
    }
    GetTransform()->SetPosition(position);
}

}  // namespace Game::Scripts
