#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "framework/model/BaseView.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts {

class GameModel;

// An area where the player counts as safe once it has stood inside for the balance's ShowInterDelay
// seconds; leaving clears the game model's flag (or cancels the wait). The game model starts with the
// flag set.
class SafeAreaView : public GeneralTools::Model::BaseView {
public:
    // Takes the game model and the delay; without it the area does nothing.
    void Init() override;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Tween _tween;
    float _showInterDelay = 0.0f;
    std::weak_ptr<GameModel> _gameModel;
};

}  // namespace Game::Scripts
