/*
 * Turns the coin's mesh to the requested alignment and passes trigger contacts to the bound model;
 * contacts without a model are dropped.
 */
#include "game/presentation/views/CoinView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/world/CoinModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CoinView)

namespace Game::Scripts {

void CoinView::SetAlighment(Allighment allighment) {
    Engine::SceneObject* body = _body.Get();
    if (body == nullptr) {
        return;
    }
    switch (allighment) {
        case Allighment::Vertical:
            // The angles are absolute local ones, so repeating a call or switching between
            // alignments does not add up rotations.
            body->GetTransform()->SetLocalEulerAngles({0.0f, -90.0f, -90.0f});
            break;
        case Allighment::Horizontal:
            body->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            break;
        case Allighment::None:
            break;
    }
}

void CoinView::OnTriggerEnter(Engine::Collider& other) {
    if (auto model = Model()) {
        model->OnContactEnter(other);
    }
}

}  // namespace Game::Scripts
