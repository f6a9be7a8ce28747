/*
 * Keeps one press and turns its offset into a steering vector each frame for the player's
 * PlayerComponent. SetPlayer supplies the unit and switches steering on, Update does the frame's
 * work, and SetState can halt it. PointerDown and PointerUp write the same press fields that
 * Update fills from the engine's pointer.
 */
#include "game/session/InputModel.h"

#include "engine/platform/Input.h"
#include "framework/ui/FloatingJoystick.h"
#include "framework/ui/GameUI.h"
#include "game/units/UnitModel.h"
#include "game/units/player/PlayerComponent.h"

namespace Game::Scripts {

GeneralTools::Model::BaseModel* InputModel::Start() {
    _joystick = GeneralTools::UI::GameUI::Get<FloatingJoystick>();
    return BaseModel::Start();
}

void InputModel::SetPlayer(std::shared_ptr<UnitModel> player) {
    _player = std::move(player);
    if (_inputState != InputState::Play) {
        SetState(InputState::Play);
    }
}

void InputModel::SetState(InputState state) {
    if (state == _inputState) {
        return;
    }
    _inputState = state;
    if (state == InputState::Pause) {
        // Update returns early while paused, so the zero vector has to be sent from here.
        if (PlayerComponent* steering = Steering()) {
            steering->Move(glm::vec2(0.0f));
        }
        _pressed = false;
    }
}

FloatingJoystick* InputModel::Joystick() const {
    return _joystick.Get();
}

void InputModel::PointerDown() {
    _pressed = true;
    _startInputJoystick = Input().PointerPosition();
}

void InputModel::Update(float deltaTime) {
    if (_inputState == InputState::Pause) {
        return;
    }
    const Engine::IInput& input = Input();
    // A press and its release within one frame leave the finger up.
    if (input.PointerDown()) {
        _pressed = true;
        _startInputJoystick = input.PointerPosition();
    }
    if (input.PointerUp()) {
        _pressed = false;
    }
    // With a 0.02 s frame and the pointer 100 pixels right of the press point, x is 3 * 0.02 *
    // -100 = -6: the vector points from the finger back to the press point.
    _inputCurrent =
        _pressed ? DRAG_GAIN * deltaTime * (_startInputJoystick - input.PointerPosition()) : glm::vec2(0.0f);
    // A dead player is not steered, though the press and the vector are still tracked.
    if (_player && _player->Alive()) {
        if (PlayerComponent* steering = Steering()) {
            steering->Move(_inputCurrent);
        }
    }
    BaseModel::Update(deltaTime);
}

const Engine::IInput& InputModel::Input() {
    return Engine::Input::Current();
}

PlayerComponent* InputModel::Steering() const {
    return _player ? _player->GetComponent<PlayerComponent>() : nullptr;
}

}  // namespace Game::Scripts
