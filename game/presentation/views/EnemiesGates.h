#pragma once

#include <tuple>

#include "engine/anim/Animation.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/pooling/BaseBehaviour.h"

namespace Game::Scripts {

// The gates through which the night enemies come; they open when the map's last tile opens.
class EnemiesGates : public GeneralTools::Pooling::BaseBehaviour {
public:
    // Plays the gates' opening clip (the animation's default clip).
    void Open();
    bool IsOpened() const { return _opened; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_leftGate", &EnemiesGates::_leftGate),
                          Engine::Field("_rightGate", &EnemiesGates::_rightGate),
                          Engine::Field("_animation", &EnemiesGates::_animation)};
    }

private:
    Engine::Ref<Engine::Transform> _leftGate;
    Engine::Ref<Engine::Transform> _rightGate;
    Engine::Ref<Engine::Animation> _animation;
    bool _opened = false;
};

}  // namespace Game::Scripts
