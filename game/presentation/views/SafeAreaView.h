#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "framework/model/BaseView.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts {

// An area where the player counts as safe once it has stood inside for the balance's ShowInterDelay
// seconds; leaving clears the game's flag (or cancels the wait), through the game services. The game
// model starts with the flag set.
class SafeAreaView : public GeneralTools::Model::BaseView {
public:
    // Takes the delay from the balance.
    void Init() override;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Tween _tween;
    float _showInterDelay = 0.0f;
};

}  // namespace Game::Scripts
