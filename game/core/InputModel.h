// Holds only what start-up needs of the input model so far: the player it steers and its state.
#pragma once

#include <memory>

#include "framework/model/BaseModel.h"
#include "game/core/InputState.h"

namespace Game::Scripts {

class UnitModel;

// Turns the player's drag into the movement of the player character.
class InputModel : public GeneralTools::Model::BaseModel {
public:
    // Steers this player from now on; input is switched on.
    void SetPlayer(std::shared_ptr<UnitModel> player) {
        _player = std::move(player);
        SetState(InputState::Play);
    }
    void SetState(InputState state) { _inputState = state; }
    InputState State() const { return _inputState; }
    const std::shared_ptr<UnitModel>& Player() const { return _player; }

private:
    std::shared_ptr<UnitModel> _player;
    InputState _inputState = InputState::None;
};

}  // namespace Game::Scripts
