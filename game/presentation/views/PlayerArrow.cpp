/*
 * Shows or hides the arrow's body and turns the arrow towards its target in LateUpdate. Show and
 * Hide set the state and target that LateUpdate reads; if the target goes away while shown, the
 * arrow stays visible and keeps its last direction.
 */
#include "game/presentation/views/PlayerArrow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void PlayerArrow::Show(Engine::Transform* target) {
    if (auto* body = _bodyArrow.Get()) {
        body->Owner()->SetActive(true);
    }
    _target = target;
    _state = ArrowState::Show;
}

void PlayerArrow::Hide() {
    if (auto* body = _bodyArrow.Get()) {
        body->Owner()->SetActive(false);
    }
    _target.Reset();
    _state = ArrowState::Hide;
}

void PlayerArrow::LateUpdate() {
    const Engine::Transform* target = _target.Get();
    if (_state != ArrowState::Show || target == nullptr) {
        return;
    }
    Engine::Transform* own = GetTransform();
    glm::vec3 aim = target->Position();
    // Only the direction on the ground plane counts.
    aim.y = own->Position().y;
    // With the target straight above or below, the levelled aim equals the arrow's own position
    // and gives no direction to look in.
    if (aim != own->Position()) {
        own->LookAt(aim);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::PlayerArrow)
