#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/model/BaseModel.h"
#include "game/session/InputState.h"

class FloatingJoystick;

namespace Engine {
class IInput;
}  // namespace Engine

namespace Game::Scripts {

class PlayerComponent;
class UnitModel;

// Turns a finger drag anywhere on the screen into the player character's movement. While the primary
// pointer is held, the steering vector is 3 * deltaTime * (press point - pointer), in screen pixels: it grows
// with the distance from the press point, not with the finger's speed, so a finger held still away from the
// press point keeps the character walking. The on-screen joystick only shows the stick; it is not read.
class InputModel : public GeneralTools::Model::BaseModel {
public:
    // The steering vector per pixel of drag and second of frame time.
    static constexpr float DRAG_GAIN = 3.0f;

    // Takes the game model and the on-screen joystick.
    BaseModel* Start() override;
    // Reads the pointer and steers the player; nothing at all happens while paused.
    void Update(float deltaTime) override;

    // Steers this player from now on; input is switched on.
    void SetPlayer(std::shared_ptr<UnitModel> player);
    // Pausing stops the character at once and ends the drag: steering resumes only with the next press.
    void SetState(InputState state);
    InputState State() const { return _inputState; }
    const std::shared_ptr<UnitModel>& Player() const { return _player; }
    FloatingJoystick* Joystick() const;

    // A press beginning at the pointer's present position, and its end. The frame update reads the pointer
    // itself; these are for callers that receive the press elsewhere.
    void PointerDown();
    void PointerUp() { _pressed = false; }

    // This frame's steering vector.
    glm::vec2 InputCurrent() const { return _inputCurrent; }
    bool Pressed() const { return _pressed; }

private:
    // The engine's input: the window's events, or those that tests and automation feed it.
    static const Engine::IInput& Input();
    // The player's steering component, looked up on the player each time so that it is never kept past
    // the player's components.
    PlayerComponent* Steering() const;

    glm::vec2 _startInputJoystick{0.0f};
    glm::vec2 _inputCurrent{0.0f};
    bool _pressed = false;
    Engine::Ref<FloatingJoystick> _joystick;
    InputState _inputState = InputState::None;
    std::shared_ptr<UnitModel> _player;
};

}  // namespace Game::Scripts
