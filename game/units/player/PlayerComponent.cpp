/*
 * Applies steering to the player's unit in two steps: Move sets the Idle or Moving state and hands
 * a velocity to the view, and Update then turns the view while the state is Moving. Both steps
 * share one UnitMovement, which remembers the last walking direction between calls, so the facing
 * needs no input of its own.
 */
#include "game/units/player/PlayerComponent.h"

#include "engine/physics/Rigidbody.h"
#include "game/presentation/views/UnitView.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

PlayerComponent::PlayerComponent(UnitModel* model) : BaseComponentOf(model) {}

void PlayerComponent::Move(glm::vec2 direction) {
    if (glm::dot(direction, direction) < UnitMovement::STOP_SQR_LENGTH) {
        MoveUnit(glm::vec2(0.0f));
        Model()->SetState(UnitState::Idle);
        return;
    }
    Model()->SetState(UnitState::Moving);
    MoveUnit(direction);
}

void PlayerComponent::Update(float /*deltaTime*/) {
    if (Model()->State() == UnitState::Moving) {
        RotateUnit();
    }
}

void PlayerComponent::MoveUnit(glm::vec2 direction) {
    UnitModel* unit = Model();
    UnitView* view = unit->View();
    if (view == nullptr) {
        return;
    }
    Engine::Rigidbody* body = view->PhysicsBody();
    // While walking, the body's own vertical velocity is passed through, so steering does not
    // overwrite a fall; a missing body counts as 0.
    const float verticalVelocity = body != nullptr ? body->Velocity().y : 0.0f;
    const auto speed = unit->GetParam(GameParamType::Speed);
    const glm::vec3 velocity =
        _movement.Move(direction, speed ? speed->Value() : 0.0f, verticalVelocity, unit->CameraRotation());
    view->SetVelocity(velocity);
    view->SetAnimatorFloat(AnimationFloat::MoveSpeed, glm::length(velocity));
}

void PlayerComponent::RotateUnit() {
    UnitView* view = Model()->View();
    if (view == nullptr) {
        return;
    }
    if (const auto facing = _movement.Rotate()) {
        view->GetTransform()->SetRotation(*facing);
    }
}

}  // namespace Game::Scripts
